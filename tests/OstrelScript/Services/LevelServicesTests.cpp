/*
 * Checks the order and the timing in which the level's services call their clients, also when a
 * client registers another, throws or clears the service in the middle of a pass. Three clients
 * write to one shared string, so its text shows the exact order of calls. Each test compares that
 * string after a pass and then starts it afresh, and the world collects the errors.
 */
#include "Engine/Core/Error.h"
#include "Engine/Core/Time.h"
#include "OstrelScript/Services/InitService.h"
#include "OstrelScript/Services/UpdateService.h"
#include "support/TestWorld.h"

namespace OstrelScript::Services {
namespace {

struct Client final : Engine::Object, IInit, IUpdateReceiver {
    Client(std::string name, std::string& calls) : name(std::move(name)), calls(calls) {}

    void PreInit() override { calls += "pre" + name + " "; }
    void Init() override { Note(""); }
    bool EnableUpdate() const override { return isEnabled; }
    bool UseUnscaledTime() const override { return isUnscaled; }
    void UpdateTick(float dt) override { Note(fmt::to_string(dt)); }

    void Note(const std::string& detail) {
        calls += name + detail + " ";
        // The note is written first, so it stays even if the action throws. `once` is emptied
        // before the action runs, so it cannot run again on the next call.
        if (const auto act = std::exchange(once, nullptr))
            act();
    }

    std::string name;
    std::string& calls;
    bool isEnabled = true;
    bool isUnscaled = false;
    std::function<void()> once;
};

class LevelServicesTest : public testing::Test {
protected:
    std::string Calls() { return std::exchange(calls, ""); }

    Testing::TestWorld world;
    std::string calls;
    Client a{"A", calls};
    Client b{"B", calls};
    Client c{"C", calls};
};

TEST_F(LevelServicesTest, EveryObjectIsPreparedBeforeAnyStarts) {
    InitService service;
    service.Register(a);
    service.Register(b);
    a.once = [&] {
        service.Register(c);
        throw Engine::Error("bang");
    };
    service.Initialize();
    // C is registered from within A's Init, so its "preC" follows "A" but still comes before "B".
    // A's exception stops neither B nor C.
    EXPECT_EQ(Calls(), "preA preB A preC B C ");
    EXPECT_EQ(world.TakeErrors().size(), 1u);

    // After Initialize there is no later pass to wait for, so registering runs both steps at once.
    service.Register(a);
    EXPECT_EQ(Calls(), "preA A ");
}

TEST_F(LevelServicesTest, ReceiversGetTheTimeTheyAskForWhateverTheOthersDo) {
    Engine::Time time;
    time.SetTimeScale(0.5f);
    time.Advance(0.25f);
    UpdateService service(time);
    b.isUnscaled = true;
    service.Register(a);
    service.Register(b);
    a.once = [&] {
        service.Register(c);
        throw Engine::Error("bang");
    };
    service.Tick();
    // At half speed, the 0.25 seconds become 0.125 for A, while B asks for unscaled time. C joined
    // during this tick and has to wait for the next.
    EXPECT_EQ(Calls(), "A0.125 B0.25 ");
    EXPECT_EQ(world.TakeErrors().size(), 1u);

    service.Pause();
    // This tick is paused and adds nothing, so the trace below comes from the tick after Unpause
    // alone, without the disabled B.
    service.Tick();
    service.Unpause();
    b.isEnabled = false;
    service.Tick();
    EXPECT_EQ(Calls(), "A0.125 C0.125 ");

    a.once = [&] { service.Clear(); };
    service.Tick();
    // C would have been next, but A's call has cleared the list in the middle of the tick.
    EXPECT_EQ(Calls(), "A0.125 ");
}

}
}
