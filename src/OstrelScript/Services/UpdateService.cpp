/*
 * Steps the receivers with the frame's scaled or unscaled time, as each one asks, unless the
 * service is paused.
 */
#include "OstrelScript/Services/UpdateService.h"

#include "Engine/Core/Time.h"

namespace OstrelScript::Services {

namespace {

/// Receivers lie anywhere in memory, and each waits for its own to arrive.
constexpr std::size_t PrefetchDistance = 4;

}

void UpdateService::Tick() {
    if (!isEnabled)
        return;
    const float scaled = time.DeltaTime();
    const float unscaled = time.UnscaledDeltaTime();
    // The count is taken once, so that receivers appended during the loop wait for the next tick;
    // the present size keeps the index in range after a `Clear`.
    for (std::size_t i = 0, count = receivers.size(); i < std::min(count, receivers.size()); ++i) {
        if (i + PrefetchDistance < receivers.size())
            receivers[i + PrefetchDistance].Prefetch();
        receivers[i].Run([=](IUpdateReceiver& receiver) {
            if (receiver.EnableUpdate())
                receiver.UpdateTick(receiver.UseUnscaledTime() ? unscaled : scaled);
        });
    }
}

}
