/*
 * Declares three components that nest: the daily reward points to two rows, a row holds a vector
 * of days, and a day holds its own coin and key amounts. Those amounts are fields of the day
 * itself and leave it by value as a `DayReward`. The services that the daily reward works with
 * come in through `Construct` and have plain pointers that start null.
 */
#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class IWallClock;
class Text;
}

namespace OstrelScript::Services {
class AchievementService;
}

namespace Porvan {
class LocalStorage;
}

namespace Porvan::Energy {
class ICurrencyUIBehaviour;
class IEnergyManager;
}

namespace Porvan::Menu {

namespace StoreReview {
class IStoreReview;
}

struct DayReward {
    int coins = 0;
    int keys = 0;
};

/// One day of the row.
class DayRewardBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<DayRewardBehaviour>& type);

    // Neither setter tests its handle, so both objects have to be assigned before a call, unlike
    // `coinsText`.
    void SetHighlight(bool active) { highlight->SetActive(active); }
    void SetCheckMark(bool active) { checkMark->SetActive(active); }
    // Filled in the field order of `DayReward`, coins first. Both are plain ints, so reordering
    // one side alone would still compile and trade coins for keys.
    DayReward GetReward() const { return {coinsReward, keysReward}; }

private:
    void OnCreate() override;

    Engine::Handle<Engine::SceneObject> checkMark;
    Engine::Handle<Engine::SceneObject> highlight;
    int coinsReward = 0;
    int keysReward = 0;
    /// Shows `coinsReward`; it may be left out.
    Engine::Handle<Engine::Text> coinsText;
};

/// The row of days. It shows and hides its own object.
class RewardList final : public Engine::Component {
public:
    static constexpr int LastDay = 7;

    static void Describe(Engine::Type<RewardList>& type);
    void OnLoaded() const;

    void GiveRewardIndex(int index);
    DayReward GetDayReward(int index) const;
    Engine::Routine MarkReward(int dayIndex);

private:
    std::vector<Engine::Handle<DayRewardBehaviour>> dayRewards;
};

/// Rewards playing on consecutive local calendar days. Showing the row uses the day up, taken or not.
class DailyRewardBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<DailyRewardBehaviour>& type);

    // Five of the six arguments have a pointer field below. The clock has none, so methods that
    // run later have `today` to work from.
    void Construct(Energy::IEnergyManager& energy, Energy::ICurrencyUIBehaviour& coins,
                   OstrelScript::Services::AchievementService& achievements, StoreReview::IStoreReview& review,
                   LocalStorage& preferences, const Engine::IWallClock& wallClock);

    void GetReward();
    void ResetTime();

    /// The start of year 1 for a text that is no date.
    static Engine::DateTime Parse(std::string_view text);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Process();
    int DaysSinceLastReceived() const;
    int GetDayIndex();
    void ReceiveNext();
    void ReceiveReset();
    void GiveRewardIndex(int index);

    Engine::Handle<RewardList> rewardList;
    Engine::Handle<RewardList> rewardList_no_key;

    Energy::IEnergyManager* energyManager = nullptr;
    Energy::ICurrencyUIBehaviour* coinsUiBehaviour = nullptr;
    OstrelScript::Services::AchievementService* achievementService = nullptr;
    StoreReview::IStoreReview* storeReview = nullptr;
    LocalStorage* storage = nullptr;
    // A stored moment, not a clock: it does not advance by itself while the component lives.
    Engine::DateTime today;
    int dayIndex = 0;
    bool gotReward = false;
};

}
