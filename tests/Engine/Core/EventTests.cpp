/*
 * Checks that handlers may add, end or destroy subscriptions, and even the event itself, while a
 * raise is running.
 */
#include "Engine/Core/Event.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Event, ARaiseSkipsHandlersAddedOrEndedWhileItRuns) {
    Event<int> event;
    std::string calls;
    Subscription first, second, late;
    first = event.Subscribe([&](int) {
        calls += 'a';
        late = event.Subscribe([&](int) { calls += 'L'; });
        second.Reset();
        first.Reset();
    });
    second = event.Subscribe([&](int) { calls += 'b'; });
    const Subscription third = event.Subscribe([&](int value) { calls += std::to_string(value); });

    event.Raise(1);
    event.Raise(2);

    // The first raise adds "a", skips the ended second handler and the late one, then adds "1";
    // the second raise adds "2" and then "L".
    EXPECT_EQ(calls, "a12L");
}

TEST(Event, ASubscriptionOutlivesASourceDestroyedByItsOwnHandler) {
    auto event = std::make_unique<Event<>>();
    Subscription subscription = event->Subscribe([&] { event.reset(); });

    event->Raise();

    EXPECT_FALSE(subscription);
    subscription.Reset();
}

}
}
