/*
 * Trades the keys above a limit for coins at a fixed rate, through a dialog that appears when
 * there is something to trade. `Construct` ends by deciding whether to show it, and the button
 * converts and then deactivates the object. The offer is worked out anew on conversion, so it
 * follows the key count of that moment and not the displayed text. `showsCoins` links showing,
 * converting and disabling, so that one push of the coin display is not withdrawn twice.
 */
#include "Porvan/Menu/KeyToCoinsConverterBehaviour.h"

#include "Engine/Core/Saturate.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Energy/CurrencyPanels.h"

namespace Porvan::Menu {

void KeyToCoinsConverterBehaviour::Describe(Engine::Type<KeyToCoinsConverterBehaviour>& type) {
    type.Field("keysBase", &KeyToCoinsConverterBehaviour::keysBase)
        .Field("keysToCoinsCoeff", &KeyToCoinsConverterBehaviour::keysToCoinsCoeff)
        .Field("coinsDisplay", &KeyToCoinsConverterBehaviour::coinsDisplay)
        .Field("keysDisplay", &KeyToCoinsConverterBehaviour::keysDisplay)
        .Method("OkConvertClick", &KeyToCoinsConverterBehaviour::OkConvertClick);
}

void KeyToCoinsConverterBehaviour::Construct(Energy::IEnergyManager& energy, Energy::CoinsUiBehaviour* coins) {
    energyManager = &energy;
    coinsUiBehaviour = coins;
    ShowIfNeeded();
}

// Strictly above the limit: with a `keysBase` of 50, 50 keys offer nothing and 51 offer one key.
bool KeyToCoinsConverterBehaviour::needToShow() const {
    return energyManager->Keys() > keysBase;
}

KeyToCoinsConverterBehaviour::Offer KeyToCoinsConverterBehaviour::Calculate() const {
    // Both steps run in 64 bits, so they cannot overflow before `Saturate` brings the result back
    // to an int. With 53 keys, a base of 50 and a coefficient of 20, the excess is 3 and the coins
    // are 60.
    const int excess = Engine::Saturate(std::int64_t{energyManager->Keys()} - keysBase);
    return {excess, Engine::Saturate(std::int64_t{excess} * keysToCoinsCoeff)};
}

void KeyToCoinsConverterBehaviour::ShowIfNeeded() {
    if (!needToShow())
        return;
    const Offer offer = Calculate();
    coinsDisplay->SetText(std::to_string(offer.coins));
    keysDisplay->SetText(std::to_string(offer.excess));
    // A repeated call refreshes the texts but pushes no second request, as `OnDisable` pops just
    // one.
    if (coinsUiBehaviour && !std::exchange(showsCoins, true))
        coinsUiBehaviour->PushShow(false, Energy::CurrencyStack::Animating);
    Owner().SetActive(true);
}

void KeyToCoinsConverterBehaviour::Convert() {
    if (!needToShow())
        return;
    const Offer offer = Calculate();
    // The offer has to be computed before this line, which lowers the key count it depends on.
    energyManager->ChangeKeys(-offer.excess);
    energyManager->ChangeCoins(offer.coins);
    // A running animation takes over the hiding, and clearing the flag keeps `OnDisable` from
    // popping as well. Without an animation the flag stays set and `OnDisable` pops.
    if (showsCoins && coinsUiBehaviour->IsAnimating()) {
        coinsUiBehaviour->HideAfterAnimation();
        showsCoins = false;
    }
    OstrelScript::ZLog::LogEvent("ConvertedKeysToCoins", "keysToConvert", std::to_string(offer.excess));
}

void KeyToCoinsConverterBehaviour::OkConvertClick() {
    // Converting comes first: deactivating leads to `OnDisable`, which would withdraw the request
    // before the animation could take it over.
    Convert();
    Owner().SetActive(false);
}

void KeyToCoinsConverterBehaviour::OnDisable() {
    if (std::exchange(showsCoins, false))
        coinsUiBehaviour->Pop(Energy::CurrencyStack::Animating);
}

}
