#pragma once

#include "OstrelScript/CloudSave/ISavable.h"

namespace Porvan::Energy {

/// The player's keys and coins. Spending does not check the balance: ask `CanAfford...` first.
class IEnergyManager : public OstrelScript::CloudSave::ISavable {
public:
    virtual int Coins() const = 0;
    virtual void ChangeCoins(int amount) = 0;
    virtual bool CanAffordHint() const = 0;
    virtual void SpendHint() = 0;
    virtual void GiveAfterLevelCoins() = 0;
    virtual void GiveAfterLevelCoinsx5() = 0;
    virtual void RewardCoins() = 0;

    virtual int Keys() const = 0;
    virtual void ChangeKeys(int amount) = 0;
    /// Stops at the cap.
    virtual void ChangeKeysClamped(int count) = 0;
    virtual bool HasMaxKeys() const = 0;
    virtual void GiveMaxKeys() = 0;
    virtual void RewardKeys() = 0;
    virtual bool CanAffordNewLevel() const = 0;
    virtual void SpendNewLevel() = 0;
    virtual bool CanAffordReplayLevel() const = 0;
    virtual void SpendReplayLevel() = 0;

    /// Each with the old and the new balance.
    Engine::Event<int, int> OnCoinsChanged;
    Engine::Event<int, int> OnKeysChanged;
};

}
