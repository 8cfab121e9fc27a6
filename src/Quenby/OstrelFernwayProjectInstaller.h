#pragma once

#include "Porvan/Installers/OstrelGameProjectInstaller.h"

namespace ZSystem::GameState {

/// Binds this game's state machine and the states that it can enter. It replaces the bindings of its base, so the
/// project lists both.
class OstrelFernwayProjectInstaller final : public OstrelGameProjectInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
};

}
