/*
 * Composes the level-select scene. Objects already placed in the scene are bound as instances,
 * while the store and the no-keys dialog are bound from templates in the UI settings. The factory
 * for room models is bound alongside them, for use after installation.
 */
#include "Porvan/Installers/OstrelDioramaInstaller.h"

#include "Engine/Input/InputDescription.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Services/EscService.h"
#include "OstrelScript/UI/UiSettings.h"
#include "OstrelScript/WorldBindings.h"
#include "Porvan/Input/DioramaRotateBehaviour.h"
#include "Porvan/Installers/MenuBindings.h"
#include "Porvan/LevelSelect/AfterLevelCards.h"
#include "Porvan/LevelSelect/DioramaBehaviour.h"
#include "Porvan/LevelSelect/DioramaSelector.h"
#include "Porvan/LevelSelect/NoKeysDialogBehaviour.h"

namespace OstrelScript {

// Only position and rotation are passed on, so a scale on `place` has no effect on the new object.
Engine::SceneObject& DioramaFactory::Create(const Engine::Template& source, const Engine::Transform& place) const {
    return scene.Instantiate(source, place.Position(), place.Rotation());
}

// The strings are separate from the C++ identifiers: renaming a member leaves the registered name
// as it was.
void OstrelDioramaInstaller::Describe(Engine::Type<OstrelDioramaInstaller>& type) {
    type.Field("loadingPanel", &OstrelDioramaInstaller::loadingPanel)
        .Field("inputActionAsset", &OstrelDioramaInstaller::inputActionAsset)
        .Field("uiSettings", &OstrelDioramaInstaller::uiSettings)
        .Field("viewSettings", &OstrelDioramaInstaller::viewSettings)
        .Field("dioramaBehaviour", &OstrelDioramaInstaller::dioramaBehaviour)
        .Field("dioramaSelector", &OstrelDioramaInstaller::dioramaSelector)
        .Field("afterLevelCards", &OstrelDioramaInstaller::afterLevelCards)
        .Field("dioramaRotateBehaviour", &OstrelDioramaInstaller::dioramaRotateBehaviour);
}

void OstrelDioramaInstaller::InstallBindings(Engine::Container& container) {
    // The loading panel is the one optional handle. The others are dereferenced untested and must
    // be set.
    if (loadingPanel)
        container.BindInstance(*loadingPanel);
    // The view settings and the selector are among the arguments of
    // DioramaRotateBehaviour::Construct, so that component can't do without these bindings.
    container.BindInstance(*viewSettings);
    container.BindInstance(*dioramaBehaviour);
    container.BindInstance(*dioramaSelector);
    container.BindInstance(*afterLevelCards);
    container.BindInstance(*dioramaRotateBehaviour);
    // The scene type tells the shared back-key setup which scene it serves; the main menu passes
    // its own.
    BindBackKey(container, *inputActionAsset, Services::SceneType::Diorama);
    Porvan::BindStore(container, *uiSettings);
    container.BindTemplate<Porvan::Menu::NoKeysDialogBehaviour>(uiSettings->playForAdDialogTemplate).Eager();
    container.Bind<DioramaFactory>();
}

}
