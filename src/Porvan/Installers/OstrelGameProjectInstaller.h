#pragma once

#include "Engine/Scene/Installer.h"

namespace ZSystem::GameState {

/// Binds the services that load and save levels.
class OstrelGameProjectInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

}
