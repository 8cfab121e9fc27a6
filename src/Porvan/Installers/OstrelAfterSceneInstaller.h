/*
 * Binds an update service and the scene's own level cards, for scenes that need little else.
 */
#pragma once

#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Installer.h"
#include "OstrelScript/Services/UpdateService.h"
#include "Porvan/LevelSelect/AfterLevelCards.h"

namespace Porvan {

/// For a scene that shows a level's cards outside the level-select scene.
class OstrelAfterSceneInstaller final : public Engine::Installer {
public:
    static void Describe(Engine::Type<OstrelAfterSceneInstaller>& type) {
        type.Field("afterLevelCards", &OstrelAfterSceneInstaller::afterLevelCards);
    }

    void InstallBindings(Engine::Container& container) override {
        container.Bind<OstrelScript::Services::UpdateService>();
        // The handle is dereferenced without a test, so the scene must set `afterLevelCards`
        // before bindings are installed.
        container.BindInstance(*afterLevelCards);
    }

private:
    Engine::Handle<Menu::AfterLevelCards> afterLevelCards;
};

}
