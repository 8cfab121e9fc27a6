#include "Porvan/Installers/OstrelDioramaInstaller.h"

#include "Engine/Input/InputDescription.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Services/EscService.h"
#include "OstrelScript/UI/UiSettings.h"
#include "OstrelScript/WorldBindings.h"

namespace OstrelScript {

Engine::SceneObject& DioramaFactory::Create(const Engine::Template& source, const Engine::Transform& place) const {
    return scene.Instantiate(source, place.Position(), place.Rotation());
}

void OstrelDioramaInstaller::Describe(Engine::Type<OstrelDioramaInstaller>& type) {
    type.Field("loadingPanel", &OstrelDioramaInstaller::loadingPanel)
        .Field("inputActionAsset", &OstrelDioramaInstaller::inputActionAsset)
        .Field("uiSettings", &OstrelDioramaInstaller::uiSettings)
        .Field("viewSettings", &OstrelDioramaInstaller::viewSettings);
}

void OstrelDioramaInstaller::InstallBindings(Engine::Container& container) {
    if (loadingPanel)
        container.BindInstance(*loadingPanel);
    container.BindInstance(*viewSettings);
    BindBackKey(container, *inputActionAsset, Services::SceneType::Diorama);
    container.Bind<DioramaFactory>();
}

}
