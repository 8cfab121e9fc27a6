/*
 * Declares the main menu's installer and the colour asset it binds. The colours live in an asset
 * of their own, so they can be edited without touching the installer.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Installer.h"

namespace Engine {
struct InputDescription;
}

namespace OstrelScript {

struct UiSettings;

/// The colours of the level buttons.
struct MenuSettings final : Engine::Asset {
    static void Describe(Engine::Type<MenuSettings>& type);

    // One colour per state of a level button; each is registered by name in Describe.
    Engine::Color ClosedLevelColor;
    Engine::Color NextLevelColor;
    Engine::Color FinishedLevelColor;
    Engine::Color ChallangeLevelColor;
};

/// The composition root of the main menu.
class OstrelMenuInstaller final : public Engine::Installer {
public:
    static void Describe(Engine::Type<OstrelMenuInstaller>& type);

    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Handle<MenuSettings> menuSettings;
    // The only handle here that may be empty.
    Engine::Handle<Engine::SceneObject> loadingPanel;
    Engine::Handle<Engine::InputDescription> inputActionAsset;
    Engine::Handle<UiSettings> uiSettings;
};

}
