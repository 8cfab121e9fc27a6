#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {
template <class>
class Type;
}

namespace Porvan::Energy {

/// The prices and rewards in keys and coins.
struct EnergySettings final : Engine::Asset {
    /// The keys that time and `GiveMaxKeys` fill up to; rewards may go beyond.
    int maxEnergy = 50;
    int minutesPerEnergy = 1;
    int rewardKeysForAd = 5;
    int rewardCoinsForAd = 20;
    int coinsPerHint = 100;
    int keyForNewLevel = 15;
    int keyForReplay = 5;
    int coinsAfterLevel = 20;
    /// Seconds until a player who cannot afford a hint is offered one for an ad.
    float pityNoCoinsForHintTime = 120;
    /// Seconds that a shown balance takes to count up.
    float animateUiDuration = 2;

    static void Describe(Engine::Type<EnergySettings>& type);
    void OnLoaded() const;
};

}
