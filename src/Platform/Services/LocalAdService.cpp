/*
 * Stands in for an ad network: a unit goes from Empty through Loading and Loaded to Showing, and
 * back to Empty. Load and Show start coroutines that report by events, and the errors of the
 * service link become failure events. Both units depend on the service's configuration and share
 * its screens, so only one of them shows at a time.
 */
#include "Platform/Services/LocalAdService.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Scheduler.h"
#include "Platform/Services/ServiceLink.h"
#include "Platform/Services/ServiceScreens.h"

#include <algorithm>

namespace Platform {

using namespace Engine;

namespace {

constexpr float FirstRetrySeconds = 2;
constexpr float LongestRetrySeconds = 64;

/// A handler that throws must not keep the next event from being raised: the game may be waiting for it.
template <class... Args, class... Given>
void Tell(const Event<Args...>& event, const Given&... given) {
    Guarded(nullptr, [&] { event.Raise(given...); });
}

/// The message of the task's failure.
template <class T>
Task<std::optional<std::string>> FailureOf(Task<T> task) {
    try {
        co_await task;
    } catch (const Error& error) {
        co_return error.what();
    }
    co_return std::nullopt;
}

}

Task<std::string> LocalAdService::Initialize(AdConfiguration wanted) {
    co_await link.Reach("Ads.Initialize");
    configuration = wanted;
    if (wanted.runsConsentFlow)
        Tell(OnConsentFlowCompleted, std::string());
    co_return fmt::format("local placards, consent {}", wanted.hasConsent ? "given" : "withheld");
}

Task<> LocalAdService::Unit::Fetch() {
    if (state != State::Empty)
        co_return;
    // Set before the first wait, so that a second Load in the meantime does nothing.
    state = State::Loading;
    if (delaysRetries && retrySeconds > 0)
        co_await service.scheduler.RealDelay(retrySeconds);
    auto failure = co_await FailureOf(service.link.Reach("Ads.Load"));
    if (!service.configuration)
        failure = "NotInitialized";

    // The state changes before the event is raised, so its handler may already call Load or Show.
    state = failure ? State::Empty : State::Loaded;
    // Failures in a row lead to waits of 2, 4, 8 and so on up to 64 seconds; a success sets the
    // wait back to 0.
    retrySeconds = failure ? std::clamp(retrySeconds * 2, FirstRetrySeconds, LongestRetrySeconds) : 0;
    if (failure)
        Tell(OnLoadFailed, *failure);
    else
        Tell(OnLoaded);
}

Task<> LocalAdService::Unit::Present(std::string placement) {
    if (!IsLoaded() || service.interstitial.state == State::Showing || service.rewarded.state == State::Showing) {
        // Puts the event on a later frame, so that it is not raised from within the caller's own
        // Show.
        co_await service.scheduler.NextFrame();
        Tell(OnOpenFailed, std::string("NotReady"));
        co_return;
    }
    state = State::Showing;
    Task<bool> watched;
    auto failure = co_await FailureOf(service.link.Reach("Ads.Show"));
    if (!failure) {
        watched = service.screens.ShowAd(rewards);
        // A screen that fails at once counts as not opened. A later failure is only logged, and
        // OnClosed still follows.
        if (watched.IsFailed())
            failure = co_await FailureOf(watched);
    }
    if (failure) {
        // The game asks for no new ad after this, so the one that it has stays.
        state = State::Loaded;
        Tell(OnOpenFailed, *failure);
        co_return;
    }

    Log::Info("Showing the placard for {}", placement);
    Tell(OnOpened);
    if (const auto broken = co_await FailureOf(watched))
        Log::Error("The placard failed: {}", *broken);
    else if (rewards && watched.Result())
        Tell(OnRewardEarned);
    // Emptied before OnClosed, so that its handler can load the next ad; during OnRewardEarned a
    // Load is still ignored.
    state = State::Empty;
    Tell(OnClosed);
}

}
