/*
 * Adds the energy settings and components to the registry, each under a text name equal to its
 * class name.
 */
#include "Porvan/Energy/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Porvan/Energy/CountUp.h"
#include "Porvan/Energy/CurrencyPanels.h"
#include "Porvan/Energy/EnergySettings.h"
#include "Porvan/Energy/EnergyTimeUIBehaviour.h"

namespace Porvan::Energy {

void RegisterEnergyTypes(Engine::TypeRegistry& types) {
    types.Add<EnergySettings>("EnergySettings");
    types.Add<EnergyTimeUIBehaviour>("EnergyTimeUIBehaviour");
    // The two final panels are listed, not CurrencyUIBehaviour, their shared base. The spelling Ui
    // against UI follows the class names.
    types.Add<CoinsUiBehaviour>("CoinsUiBehaviour");
    types.Add<KeysUiBehaviour>("KeysUiBehaviour");
    types.Add<CurrencyAnimationBehaviour>("CurrencyAnimationBehaviour");
    types.Add<OpenStoreBehaviour>("OpenStoreBehaviour");
    types.Add<ShowCoinsBehaviour>("ShowCoinsBehaviour");
    types.Add<ShowCurrencyBehaviour>("ShowCurrencyBehaviour");
    types.Add<EnergyUIBehaviour>("EnergyUIBehaviour");
}

}
