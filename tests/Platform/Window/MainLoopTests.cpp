/*
 * Runs the real main loop on a drawn world and checks when it draws, pauses and quits, how fast it
 * goes and how it passes input on. The tests put events into the SDL queue, partly from inside the
 * callbacks of the loop, and each arranges for the loop to end, since Run returns only then.
 */
#include "Engine/App/FrameLoop.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputDevices.h"
#include "Platform/Window/MainLoop.h"
#include "support/DrawnWorld.h"

#include <SDL.h>

namespace Platform {
namespace {

using namespace Engine;

void PushWindowEvent(SDL_WindowEventID change) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&event);
}

TEST(MainLoop, RunsNoFrameWhileMinimisedAndPausesBeforeItQuits) {
    Testing::DrawnWorld world;
    std::vector<std::string> seen;
    const Subscription pausing = world.App().OnPause.Subscribe([&](bool paused) {
        seen.push_back(paused ? "pause" : "resume");
        // A minimised loop draws no frames, so the event that wakes it has to come from the pause
        // callback.
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    const Subscription framing = world.Resolve<FrameLoop>().Subscribe(FramePhase::Drawing, [&] {
        seen.push_back("frame");
        SDL_Event quit{SDL_QUIT};
        // The first frame minimises the window. Pausing restores it, which resumes the loop, and
        // the second frame quits, so the last pause comes from quitting.
        seen.size() == 1 ? PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED) : void(SDL_PushEvent(&quit));
    });
    MainLoop(world.window, world.App()).Run();
    EXPECT_THAT(seen, testing::ElementsAre("frame", "pause", "resume", "frame", "pause"));
}

TEST(MainLoop, DoesNotOutrunTheTargetFrameRate) {
    Testing::DrawnWorld world;
    world.Resolve<Screen>().SetTargetFrameRate(20);
    int frames = 0;
    const Subscription framing = world.Resolve<FrameLoop>().Subscribe(FramePhase::Drawing, [&] {
        if (++frames == 6)
            world.App().Quit();
    });
    const auto start = std::chrono::steady_clock::now();
    MainLoop(world.window, world.App()).Run();
    // Six frames at 20 per second take 6 * 50 = 300 ms, so each of the six has to be waited for.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST(MainLoop, FeedsTheMouseAsAFingerAndEscapeAsTheBackKey) {
    Testing::DrawnWorld world({108, 192});
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}};
    SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
    SDL_PushEvent(&press);
    SDL_PushEvent(&escape);
    const Subscription framing = world.Resolve<FrameLoop>().Subscribe(FramePhase::Drawing, [&] { world.App().Quit(); });
    MainLoop(world.window, world.App()).Run();

    const InputDevices& input = world.Resolve<InputDevices>();
    EXPECT_TRUE(input.WasPressed());
    // The window is a tenth of the 1080 by 1920 input space, whose y points up. The middle of the
    // pixel gives x = 10.5 * 10 = 105 and y = 1920 - 20.5 * 10 = 1715.
    EXPECT_LT(glm::distance(input.Position(), Vector2(105, 1715)), 0.1f);
    EXPECT_TRUE(input.WasPressed(Key::Escape));
}

}
}
