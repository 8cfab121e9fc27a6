/*
 * Keeps the two balances, keys and coins, and passes each gain or cost through Change, which
 * narrows the sum to an int and tells the listeners. Earn and Spend wrap Change with an analytics
 * entry. Load goes its own way: it overwrites both balances and raises the currency events itself.
 */
#include "Porvan/Energy/EnergyManager.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Saturate.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/ZLog.h"

namespace Porvan::Energy {

namespace ZLog = OstrelScript::ZLog;
using namespace OstrelScript::CloudSave;
using Engine::Saturate;

void EnergySettings::Describe(Engine::Type<EnergySettings>& type) {
    type.Field("maxEnergy", &EnergySettings::maxEnergy)
        .Field("minutesPerEnergy", &EnergySettings::minutesPerEnergy)
        .Field("rewardKeysForAd", &EnergySettings::rewardKeysForAd)
        .Field("rewardCoinsForAd", &EnergySettings::rewardCoinsForAd)
        .Field("coinsPerHint", &EnergySettings::coinsPerHint)
        .Field("keyForNewLevel", &EnergySettings::keyForNewLevel)
        .Field("keyForReplay", &EnergySettings::keyForReplay)
        .Field("coinsAfterLevel", &EnergySettings::coinsAfterLevel)
        .Field("pityNoCoinsForHintTime", &EnergySettings::pityNoCoinsForHintTime)
        .Field("animateUiDuration", &EnergySettings::animateUiDuration);
}

void EnergySettings::OnLoaded() const {
    // EnergyTimer::Tick divides by the period built from this value, so zero must not get through.
    if (minutesPerEnergy < 1)
        throw Engine::Error("minutesPerEnergy must be at least 1");
}

void EnergyManager::GiveAfterLevelCoinsx5() {
    Earn(Currency::Coins, Saturate(std::int64_t{settings.coinsAfterLevel} * 5), "rewardx5");
}

void EnergyManager::ChangeKeysClamped(int count) {
    if (HasMaxKeys())
        return;
    // With 48 keys of 50 and a count of 5 the gain is 2. A balance above the cap has already
    // returned, as it would make the gain negative and take keys away.
    const std::int64_t gain = std::min<std::int64_t>(count, std::int64_t{settings.maxEnergy} - keys);
    ZLog::LogCurrencyEvent(Saturate(gain), "timeKeys", /*isSpend=*/false, /*isKeys=*/true);
    Change(Currency::Keys, gain);
}

void EnergyManager::GiveMaxKeys() {
    if (!HasMaxKeys())
        Change(Currency::Keys, std::int64_t{settings.maxEnergy} - keys);
}

void EnergyManager::Change(Currency currency, std::int64_t amount) {
    int& balance = currency == Currency::Keys ? keys : coins;
    // The new balance is stored before the events are raised, so a handler that asks for it gets
    // the new value.
    const int old = std::exchange(balance, Saturate(balance + amount));
    (currency == Currency::Keys ? OnKeysChanged : OnCoinsChanged).Raise(old, balance);
    OnDataChanged.Raise();
}

void EnergyManager::Earn(Currency currency, int amount, const char* itemName) {
    Change(currency, amount);
    ZLog::LogCurrencyEvent(amount, itemName, /*isSpend=*/false, currency == Currency::Keys);
}

void EnergyManager::Spend(Currency currency, int amount, const char* itemName) {
    Change(currency, -std::int64_t{amount});
    ZLog::LogCurrencyEvent(amount, itemName, /*isSpend=*/true, currency == Currency::Keys);
}

void EnergyManager::Save(SaveData& saveData) const {
    saveData.energy = keys;
    saveData.coins = coins;
}

void EnergyManager::Load(const SaveData& saveData) {
    keys = saveData.energy;
    coins = saveData.coins;
    // Old and new are equal, so handlers can refresh without seeing a gain, and an idle
    // EnergyTimer starts if the loaded keys are below the cap. OnDataChanged is not raised.
    OnKeysChanged.Raise(keys, keys);
    OnCoinsChanged.Raise(coins, coins);
}

bool EnergyManager::Update(const CloudData&) {
    throw Engine::Error("Merging keys and coins from the cloud is not implemented");
}

}
