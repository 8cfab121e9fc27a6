#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

namespace Porvan::Energy {
class CoinsUiBehaviour;
class IEnergyManager;
}

namespace Porvan::Menu {

/// Offers coins for the keys that are over the limit. It sits on the dialog's root, which starts inactive.
class KeyToCoinsConverterBehaviour final : public Engine::Component {
public:
    struct Offer {
        int excess;
        int coins;
    };

    static void Describe(Engine::Type<KeyToCoinsConverterBehaviour>& type);

    /// `coins` is null in a game that hides them.
    void Construct(Energy::IEnergyManager& energy, Energy::CoinsUiBehaviour* coins);

    bool needToShow() const;
    Offer Calculate() const;
    void ShowIfNeeded();
    void Convert();
    void OkConvertClick();

private:
    void OnDisable() override;

    int keysBase = 50;
    int keysToCoinsCoeff = 20;
    Engine::Handle<Engine::Text> coinsDisplay;
    Engine::Handle<Engine::Text> keysDisplay;

    Energy::IEnergyManager* energyManager = nullptr;
    Energy::CoinsUiBehaviour* coinsUiBehaviour = nullptr;
    /// Its show request is still its own to withdraw; a count-up takes that over.
    bool showsCoins = false;
};

}
