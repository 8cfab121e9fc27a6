#pragma once

#include "Engine/Scene/Installer.h"

namespace OstrelScript {

/// The composition root of a level. Instructions need no rows here: the factory makes any class.
class OstrelScriptInstaller final : public Engine::Installer {
public:
    static void Describe(Engine::Type<OstrelScriptInstaller>& type);

    void InstallBindings(Engine::Container& container) override;

private:
    void BindView(Engine::Container& container);
    void BindText(Engine::Container& container);
    void BindOverrides(Engine::Container& container);
    void BindRecorder(Engine::Container& container);
};

}
