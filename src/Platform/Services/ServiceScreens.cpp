#include "Platform/Services/ServiceScreens.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/UIImage.h"

#include <algorithm>
#include <cmath>

namespace Platform {

using namespace Engine;

namespace {

// Fails with the names of the screen and the part, so that a template without it is easy to find.
SceneObject& Part(const SceneObject& screen, std::string_view path) {
    if (SceneObject* part = screen.Find(path))
        return *part;
    throw Error("{} has no {}", screen.Path(), path);
}

Text& TextOf(const SceneObject& screen, std::string_view path) {
    return Part(screen, path).RequireComponent<Text>();
}

}

// An interstitial closes by itself at zero; a rewarded one waits for the player even then. Closing
// either one early gives false.
Task<bool> ServiceScreens::ShowAd(bool rewarded) {
    const float duration = rewarded ? RewardedSeconds : InterstitialSeconds;
    float left = duration;
    // No countdown value is negative, so the first call always writes the text.
    int shownSeconds = -1;
    const auto show = [&](SceneObject& screen) {
        Part(screen, "Page/Bar/Fill").RequireComponent<UIImage>().SetFillAmount(1 - left / duration);
        // Rounded up, so 4.2 seconds left reads as 5, and 0 appears only when the time is over.
        const int seconds = static_cast<int>(std::ceil(left));
        if (std::exchange(shownSeconds, seconds) == seconds)
            return;
        const char* term = !rewarded ? "adEndsIn" : seconds > 0 ? "rewardIn" : "rewardEarned";
        const std::string text = localization.Get({"services", term});
        TextOf(screen, "Page/Countdown").SetText(fmt::format(fmt::runtime(text), seconds));
    };
    co_await Run("AdPlacard", show, [&](SceneObject& screen) {
        // Time away from the game is not time spent watching.
        left = std::max(0.0f, left - std::min(time.UnscaledDeltaTime(), Time::MaximumDeltaTime));
        show(screen);
        return rewarded || left > 0;
    });
    // The exact comparison works because std::max stops the countdown at precisely 0.
    co_return left == 0;
}

Task<> ServiceScreens::ShowAchievements(std::vector<AchievementProgress> achievements) {
    std::erase_if(achievements, [](const AchievementProgress& one) { return !one.IsCompleted(); });
    const auto fill = [&](SceneObject& screen) {
        // The template has a row for each achievement, named by its id.
        SceneObject& list = Part(screen, "Page/Scroll/List");
        for (const AchievementProgress& earned : achievements) {
            // An achievement without a row in the template still gets one, with its id as the
            // title.
            SceneObject* row = list.Find(earned.id);
            if (!row) {
                row = &Make("AchievementRow", &list);
                TextOf(*row, "Words/Title").SetText(earned.id);
            }
            Part(*row, "Badge/Earned").SetActive(true);
        }
        TextOf(screen, "Page/Count").SetText(fmt::format("{} / {}", achievements.size(), list.Children().size()));
    };
    co_await Run("Achievements", fill, [](SceneObject&) { return true; });
}

SceneObject& ServiceScreens::Make(const std::string& name, SceneObject* parent) {
    return scenes.PersistentScene().Instantiate(assets.Load<Template>("services/" + name), parent);
}

Task<> ServiceScreens::Run(std::string name, std::function<void(SceneObject&)> fill,
                           std::function<bool(SceneObject&)> update) {
    // Made before the count goes up and outside the try block, so a template that fails to load
    // leaves nothing to undo.
    const Handle<SceneObject> screen = Make(name);
    ++openCount;
    devices.SetCovered(true);
    std::exception_ptr failure;
    try {
        bool closed = false;
        // `closed` is declared before the subscription and so outlives it.
        const Subscription closing =
            Part(*screen, "Page/Close").RequireComponent<Button>().OnClick.Subscribe([&] { closed = true; });
        fill(*screen);
        // The wait comes first, so the key press that opened the screen is not tested in the same
        // frame. The handle is tested before `update`, which needs a living screen.
        do
            co_await scheduler.NextFrame();
        while (screen && !closed && !devices.WasPressed(Key::Escape) && update(*screen));
    } catch (...) {
        // A mistake in the template must not leave the game covered.
        failure = std::current_exception();
    }
    // With two screens open, closing one leaves the count at 1 and the game covered.
    devices.SetCovered(--openCount > 0);
    if (screen) {
        // Gone from the screen at once: what the game does on its close, such as giving a reward, sees the game.
        screen->SetActive(false);
        screen->Destroy();
    }
    // Thrown on only now, after the cover and the screen have been cleared away.
    if (failure)
        std::rethrow_exception(failure);
}

}
