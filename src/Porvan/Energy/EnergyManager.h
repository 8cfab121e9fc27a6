/*
 * Answers what the player can afford and turns purchases and rewards into changes of keys or coins
 * at the prices in EnergySettings. The short methods pick the amount and the label, and the
 * private Change, Earn and Spend do the work. The affordability question has to be asked before
 * spending, because Spend does not compare the amount with the balance.
 */
#pragma once

#include "OstrelScript/IEnergyManager.h"
#include "Porvan/Energy/EnergySettings.h"

namespace Porvan::Energy {

class EnergyManager final : public IEnergyManager {
public:
    explicit EnergyManager(const EnergySettings& settings) : settings(settings) {}

    int Coins() const override { return coins; }
    // Adjusts the balance without an analytics entry; a negative amount takes coins away.
    void ChangeCoins(int amount) override { Change(Currency::Coins, amount); }
    bool CanAffordHint() const override { return coins >= settings.coinsPerHint; }
    void SpendHint() override { Spend(Currency::Coins, settings.coinsPerHint, "hint"); }
    void GiveAfterLevelCoins() override { Earn(Currency::Coins, settings.coinsAfterLevel, "reward"); }
    void GiveAfterLevelCoinsx5() override;
    void RewardCoins() override { Earn(Currency::Coins, settings.rewardCoinsForAd, "coinsForAd"); }

    int Keys() const override { return keys; }
    void ChangeKeys(int amount) override { Change(Currency::Keys, amount); }
    void ChangeKeysClamped(int count) override;
    // At least, not equal: RewardKeys may lift the balance past the cap, say from 48 to 53.
    bool HasMaxKeys() const override { return keys >= settings.maxEnergy; }
    void GiveMaxKeys() override;
    void RewardKeys() override { Earn(Currency::Keys, settings.rewardKeysForAd, "keysForAd"); }
    bool CanAfford(int amount) const { return keys >= amount; }
    bool CanAffordNewLevel() const override { return CanAfford(settings.keyForNewLevel); }
    void SpendNewLevel() override { Spend(Currency::Keys, settings.keyForNewLevel, "level"); }
    bool CanAffordReplayLevel() const override { return CanAfford(settings.keyForReplay); }
    void SpendReplayLevel() override { Spend(Currency::Keys, settings.keyForReplay, "levelReplay"); }

    void Save(OstrelScript::CloudSave::SaveData& saveData) const override;
    void Load(const OstrelScript::CloudSave::SaveData& saveData) override;
    /// Throws: the balances stay on the device.
    bool Update(const OstrelScript::CloudSave::CloudData& cloudData) override;

private:
    enum class Currency { Keys, Coins };

    void Change(Currency currency, std::int64_t amount);
    void Earn(Currency currency, int amount, const char* itemName);
    void Spend(Currency currency, int amount, const char* itemName);

    // Held by reference, so the settings must outlive the manager, and a price changed there
    // counts from the next call.
    const EnergySettings& settings;
    int keys = 0;
    int coins = 0;
};

}
