#pragma once

#include "Engine/Scene/Installer.h"
#include "OstrelScript/Services/UpdateService.h"

namespace Porvan {

/// For a scene that shows a level's cards outside the level-select scene.
class OstrelAfterSceneInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        container.Bind<OstrelScript::Services::UpdateService>();
    }
};

}
