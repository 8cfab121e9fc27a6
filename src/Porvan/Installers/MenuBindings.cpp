/*
 * Holds the menu bindings that several installers share, so that the coins, the store and the
 * level menus are set up alike wherever they appear. Each function only adds bindings to the
 * container it is given.
 */
#include "Porvan/Installers/MenuBindings.h"

#include "Engine/Assets/Template.h"
#include "Engine/Container/Container.h"
#include "OstrelScript/UI/UiSettings.h"
#include "Porvan/Energy/CountUp.h"
#include "Porvan/Energy/CurrencyPanels.h"
#include "Porvan/Menu/Menus.h"
#include "Porvan/Menu/Overlays.h"
#include "Porvan/Menu/StoreBehaviour.h"
#include "Porvan/Settings/SettingsBehaviour.h"

namespace Porvan {

using namespace Energy;
using namespace Menu;
using Engine::Container;

// Either branch binds ICurrencyUIBehaviour, but only the visible one names CoinsUiBehaviour too.
// Code that must work with hidden coins should therefore ask for the interface. With `hideCoins`,
// `coinsDisplay` isn't used.
void BindCurrencyDisplay(Container& container, const Engine::Handle<Engine::Template>& coinsDisplay, bool hideCoins) {
    container.Bind<ValueUiAnimation>();
    if (hideCoins)
        container.Bind<EmptyCurrencyUI, ICurrencyUIBehaviour>().Eager();
    else
        container.BindTemplate<CoinsUiBehaviour, CoinsUiBehaviour, ICurrencyUIBehaviour>(coinsDisplay).Eager();
}

void BindStore(Container& container, const OstrelScript::UiSettings& uiSettings) {
    container.BindTemplate<IStoreBehaviour>(uiSettings.storeTemplate_noKeys).Eager();
}

void BindLevelMenus(Container& container, const OstrelScript::UiSettings& uiSettings) {
    container.BindTemplate<IBlackScreenBehaviour>(uiSettings.blackScreenTemplate).Eager();
    // Includes the store, so an installer that calls BindLevelMenus must not call BindStore as
    // well.
    BindStore(container, uiSettings);
    container.BindTemplate<SettingsBehaviour>(uiSettings.settingsTemplate).Eager();
    container.BindComponent<ShowCoinsBehaviour>().Eager();
    container.BindTemplate<InGameMenu>(uiSettings.menuTemplate).Eager();
}

}
