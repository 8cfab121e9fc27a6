/*
 * Composes the main menu from its settings, an optional loading panel, the back key, the review
 * dialog and the store. It shares the store and back-key setup with the level-select installer, so
 * a change to either reaches both scenes.
 */
#include "Porvan/Installers/OstrelMenuInstaller.h"

#include "Engine/Input/InputDescription.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Services/EscService.h"
#include "OstrelScript/UI/UiSettings.h"
#include "OstrelScript/WorldBindings.h"
#include "Porvan/Installers/MenuBindings.h"
#include "Porvan/Menu/StoreReview.h"

namespace OstrelScript {

void MenuSettings::Describe(Engine::Type<MenuSettings>& type) {
    type.Field("ClosedLevelColor", &MenuSettings::ClosedLevelColor)
        .Field("NextLevelColor", &MenuSettings::NextLevelColor)
        .Field("FinishedLevelColor", &MenuSettings::FinishedLevelColor)
        .Field("ChallangeLevelColor", &MenuSettings::ChallangeLevelColor);
}

// Adding a handle to the class takes a line here too, or the field isn't described to the
// reflection system.
void OstrelMenuInstaller::Describe(Engine::Type<OstrelMenuInstaller>& type) {
    type.Field("menuSettings", &OstrelMenuInstaller::menuSettings)
        .Field("loadingPanel", &OstrelMenuInstaller::loadingPanel)
        .Field("inputActionAsset", &OstrelMenuInstaller::inputActionAsset)
        .Field("uiSettings", &OstrelMenuInstaller::uiSettings);
}

void OstrelMenuInstaller::InstallBindings(Engine::Container& container) {
    // `menuSettings`, `inputActionAsset` and `uiSettings` are used without a test and must be set;
    // only the loading panel may be empty.
    container.BindInstance(*menuSettings);
    if (loadingPanel)
        container.BindInstance(*loadingPanel);
    BindBackKey(container, *inputActionAsset, Services::SceneType::MainMenu);
    using namespace Porvan::Menu::StoreReview;
    // IStoreReview comes from the using-directive above, whose scope ends with this function.
    // Unlike the store, this binding isn't marked Eager.
    container.BindTemplate<IStoreReview>(uiSettings->reviewTemplate);
    Porvan::BindStore(container, *uiSettings);
}

}
