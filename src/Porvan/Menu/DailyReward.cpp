/*
 * Decides at construction whether a daily reward is due, shows the list for the right day and pays
 * out on request. Two stored dates carry the state between runs: the last reward, which tells if
 * one is due, and the start of the streak, which gives the day. Process compares them with today
 * and either hides the panel, goes on with the streak or restarts it. GetReward later pays for
 * dayIndex.
 */
#include "Porvan/Menu/DailyReward.h"

#include "Engine/Core/WallClock.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/Services/AchievementService.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Energy/ICurrencyUIBehaviour.h"
#include "Porvan/Menu/StoreReview.h"
#include "Porvan/Settings/LocalStorage.h"

namespace Porvan::Menu {

using namespace Engine;

void DayRewardBehaviour::Describe(Type<DayRewardBehaviour>& type) {
    type.Field("checkMark", &DayRewardBehaviour::checkMark)
        .Field("highlight", &DayRewardBehaviour::highlight)
        .Field("coinsReward", &DayRewardBehaviour::coinsReward)
        .Field("keysReward", &DayRewardBehaviour::keysReward)
        .Field("coinsText", &DayRewardBehaviour::coinsText);
}

// The text is optional: a day without one still pays its coins.
void DayRewardBehaviour::OnCreate() {
    if (coinsText)
        coinsText->SetText(std::to_string(coinsReward));
}

void RewardList::Describe(Type<RewardList>& type) {
    type.Field("dayRewards", &RewardList::dayRewards);
}

// Guarantees that each index from 0 to LastDay has an entry, which is the range GetDayIndex
// produces.
void RewardList::OnLoaded() const {
    if (dayRewards.size() != LastDay + 1)
        throw Error("dayRewards needs {} days, not {}", LastDay + 1, dayRewards.size());
}

// For index 3, day 3 is highlighted and days 0 to 2 get their check marks. The day itself is
// checked later, by MarkReward.
void RewardList::GiveRewardIndex(int index) {
    At(dayRewards, index, "dayRewards")->SetHighlight(true);
    for (int day = 0; day < index; ++day)
        dayRewards[day]->SetCheckMark(true);
    Owner().SetActive(true);
}

DayReward RewardList::GetDayReward(int index) const {
    return At(dayRewards, index, "dayRewards")->GetReward();
}

// The check mark appears after 0.1 s and stays in view for 0.7 s before the list closes.
Routine RewardList::MarkReward(int dayIndex) {
    co_await WaitSeconds{0.1f};
    At(dayRewards, dayIndex, "dayRewards")->SetCheckMark(true);
    co_await WaitSeconds{0.7f};
    Owner().SetActive(false);
}

void DailyRewardBehaviour::Describe(Type<DailyRewardBehaviour>& type) {
    type.Field("rewardList", &DailyRewardBehaviour::rewardList)
        .Field("rewardList_no_key", &DailyRewardBehaviour::rewardList_no_key)
        .Method("GetReward", &DailyRewardBehaviour::GetReward)
        .Method("ResetTime", &DailyRewardBehaviour::ResetTime);
}

void DailyRewardBehaviour::Construct(Energy::IEnergyManager& energy, Energy::ICurrencyUIBehaviour& coins,
                                     OstrelScript::Services::AchievementService& achievements,
                                     StoreReview::IStoreReview& review, LocalStorage& preferences,
                                     const IWallClock& wallClock) {
    energyManager = &energy;
    coinsUiBehaviour = &coins;
    achievementService = &achievements;
    storeReview = &review;
    storage = &preferences;
    today = wallClock.Today();
    rewardList = rewardList_no_key;
    // Process reads the dates and shows the list, so it needs today, storage and rewardList set
    // above.
    Process();
}

void DailyRewardBehaviour::GetReward() {
    // Lets only the first press through, so a second one during the closing delay pays nothing.
    if (std::exchange(gotReward, true))
        return;
    const DayReward reward = rewardList->GetDayReward(dayIndex);
    StartRoutine(rewardList->MarkReward(dayIndex));
    energyManager->ChangeCoins(reward.coins);
    if (reward.keys >= 1)
        energyManager->ChangeKeys(reward.keys);
    if (dayIndex == RewardList::LastDay)
        achievementService->AchieveDay7();
}

void DailyRewardBehaviour::ResetTime() {
    storage->SetLastRewardTimeStr("");
    storage->SetStartRewardTimeStr("");
}

// Cuts off the time of day, so that differences count calendar days: late evening to the next
// morning is one day.
DateTime DailyRewardBehaviour::Parse(std::string_view text) {
    return DateTime::ParseTicks(text).value_or(DateTime()).Date();
}

void DailyRewardBehaviour::OnEnable() {
    coinsUiBehaviour->PushShow(false, Energy::CurrencyStack::Daily);
}

void DailyRewardBehaviour::OnDisable() {
    coinsUiBehaviour->Pop(Energy::CurrencyStack::Daily);
}

// A negative count, from a last date later than today, matches no branch: nothing is shown or
// stored.
void DailyRewardBehaviour::Process() {
    const int days = DaysSinceLastReceived();
    if (days == 0) {
        Owner().SetActive(false);
        storeReview->Show();
    } else if (days == 1) {
        ReceiveNext();
    } else if (days > 1) {
        ReceiveReset();
    }
}

// A player with no stored date counts as having received one yesterday, and so takes the
// ReceiveNext path.
int DailyRewardBehaviour::DaysSinceLastReceived() const {
    const std::string last = storage->LastRewardTimeStr();
    return last.empty() ? 1 : today.DaysSince(Parse(last));
}

int DailyRewardBehaviour::GetDayIndex() {
    const DateTime start = Parse(storage->StartRewardTimeStr());
    // A start that is missing, damaged or still to come is no streak.
    if (start == DateTime() || start > today) {
        storage->SetStartRewardTimeStr(std::to_string(today.Ticks()));
        return 0;
    }
    // A start three days ago gives index 3. Past the end of the list the index stays at LastDay
    // for as long as the streak holds.
    return std::min(today.DaysSince(start), RewardList::LastDay);
}

void DailyRewardBehaviour::ReceiveNext() {
    dayIndex = GetDayIndex();
    GiveRewardIndex(dayIndex);
    OstrelScript::ZLog::SetUserProperty("dayReward", std::to_string(dayIndex));
}

// After a gap of two days or more, today becomes the new start and the list shows day 0.
void DailyRewardBehaviour::ReceiveReset() {
    storage->SetStartRewardTimeStr(std::to_string(today.Ticks()));
    GiveRewardIndex(0);
}

// The date is stored when the list is shown, not when GetReward pays, so a later start on the same
// day finds zero days passed.
void DailyRewardBehaviour::GiveRewardIndex(int index) {
    rewardList->GiveRewardIndex(index);
    storage->SetLastRewardTimeStr(std::to_string(today.Ticks()));
}

}
