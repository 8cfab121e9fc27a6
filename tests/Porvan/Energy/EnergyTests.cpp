/*
 * Checks the arithmetic of keys and coins on a bare manager, and the passing of time on a small
 * world with a countdown text. The timer tests share one manager between the fixture and the
 * world's container, so a key given by the timer is read straight from the fixture. Start must
 * come first in each of them: it builds the world, binds the timer under test and loads the keys.
 */
#include "Engine/Core/Time.h"
#include "Engine/UI/Widgets/Text.h"
#include "Porvan/Energy/EnergyManager.h"
#include "Porvan/Energy/EnergyTimer.h"
#include "Porvan/Settings/LocalStorage.h"
#include "Quenby/Types.h"
#include "support/TestWorld.h"

namespace Porvan::Energy {
namespace {

constexpr int Most = std::numeric_limits<int>::max();

TEST(EnergyManagerTest, AppliesEachPriceAndRewardWithOneSave) {
    // The pairs are keys, then coins. A hint takes 40 coins to -60, so a balance may go below
    // zero. Two cases start one step from an end of int and must land exactly on it. The last
    // finds 70 keys, above the 50 it would fill up to, and leaves them.
    const struct {
        void (EnergyManager::*operation)();
        std::pair<int, int> before;
        std::pair<int, int> after;
    } cases[] = {
        {&EnergyManager::SpendHint, {0, 40}, {0, -60}},
        {&EnergyManager::SpendNewLevel, {20, 0}, {5, 0}},
        {&EnergyManager::SpendReplayLevel, {-Most, 0}, {-Most - 1, 0}},
        {&EnergyManager::GiveAfterLevelCoins, {0, 1}, {0, 21}},
        {&EnergyManager::GiveAfterLevelCoinsx5, {0, 1}, {0, 101}},
        {&EnergyManager::RewardCoins, {0, Most - 1}, {0, Most}},
        {&EnergyManager::RewardKeys, {50, 0}, {55, 0}},
        {&EnergyManager::GiveMaxKeys, {-Most, 0}, {50, 0}},
        {&EnergyManager::GiveMaxKeys, {70, 0}, {70, 0}},
    };
    const EnergySettings settings;
    for (const auto& [operation, before, after] : cases) {
        EnergyManager energy(settings);
        int saves = 0;
        const auto counting = energy.OnDataChanged.Subscribe([&] { ++saves; });
        // Loaded after the subscription, so a notification from Load itself would be counted and
        // fail the case. An operation that changes nothing must not notify either.
        energy.Load({.energy = before.first, .coins = before.second});
        (energy.*operation)();
        EXPECT_EQ(std::pair(energy.Keys(), energy.Coins()), after);
        EXPECT_EQ(saves, before == after ? 0 : 1);
    }
}

class EnergyTimerTest : public testing::Test {
protected:
    // The timer type is a parameter so that the watchdog can be tried on one that stands still.
    // The keys are loaded after the world is built.
    template <class Timer>
    IEnergyTimer& Start(int keys) {
        world.Load(
            R"([{ "components": [{ "$type": "Canvas" }, { "$type": "EnergyTimeUIBehaviour", "energyText": { "$ref": "text" } }],
                         "children": [{ "name": "Countdown", "$id": "text", "components": [{ "$type": "Text" }] }] }])",
            [this](Engine::Container& container) {
                container.BindInstance(settings);
                container.BindInstance<IEnergyManager>(energy);
                container.Bind<LocalStorage>();
                container.Bind<Timer, IEnergyTimer>();
                container.Bind<TimerChecker>();
            });
        energy.Load({.energy = keys});
        return world.Resolve<IEnergyTimer>();
    }

    // Steps in quarters of a second, so 59 seconds are 236 frames of 0.25.
    void Wait(int seconds) { world.Step(seconds * 4, 0.25f); }

    // The order of these members matters: the manager is built from the settings, and the world,
    // whose container refers to the manager, is destroyed before it.
    EnergySettings settings;
    EnergyManager energy{settings};
    Testing::TestWorld world{{.registerTypes = Quenby::RegisterGameTypes}};
};

// From 48 keys, 59 seconds give nothing and 61 give the first key, one second into the next
// minute, hence "00:59". After 181 seconds there would be 51 without the cap; the timer stops at
// 50 and hides the countdown.
TEST_F(EnergyTimerTest, GivesAKeyAMinuteUpToTheCap) {
    const IEnergyTimer& timer = Start<EnergyTimer>(48);
    Wait(59);
    EXPECT_EQ(energy.Keys(), 48);
    Wait(2);
    EXPECT_EQ(energy.Keys(), 49);
    EXPECT_EQ(world.Get<Engine::Text>("Countdown").GetText(), "00:59");
    Wait(120);
    EXPECT_EQ(energy.Keys(), 50);
    EXPECT_FALSE(timer.IsTimerActive() || world.Object("Countdown").IsActiveSelf());
}

TEST_F(EnergyTimerTest, CatchesUpOnAnyAbsence) {
    IEnergyTimer& timer = Start<EnergyTimer>(45);
    // From 45 keys, 2.5 minutes give 2 keys and leave 30 seconds, which the second waited makes
    // 31. A negative absence takes no keys away and starts the minute anew. 1e300 minutes lie far
    // beyond any int and must still end at the cap of 50.
    for (const auto& [minutes, keys, spent] : {std::tuple(2.5, 47, 31), {-9.0, 47, 1}, {1e300, 50, 41}}) {
        timer.OfflineTime(minutes);
        Wait(1);
        EXPECT_EQ(energy.Keys(), keys);
        EXPECT_EQ(timer.TimeSpendInt(), spent);
    }
}

// The first minute passes without a report. The 189 seconds in all leave room for a second report,
// which the single expected element rules out.
TEST_F(EnergyTimerTest, TheWatchdogReportsATimerThatStandsOnce) {
    Start<DummyEnergyTimer>(10);
    Wait(59);
    EXPECT_THAT(world.TakeErrors(), testing::IsEmpty());
    Wait(130);
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("keys:10;")));
    EXPECT_FALSE(world.Object("Countdown").IsActiveSelf());
}

}
}
