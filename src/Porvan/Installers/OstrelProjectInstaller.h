/*
 * Declares an installer that is handed a container in InstallBindings and keeps its settings,
 * templates and assets as fields. The private steps each take that same container, so they pass
 * nothing else between them except through the fields. Types.cpp registers the class by name.
 */
#pragma once

#include "Engine/Scene/Installer.h"

namespace Engine {
// Named only, because the header holds no more than a handle to it; code that uses the mixer
// itself needs the full definition.
class AudioMixer;
}

namespace OstrelScript::Services {
struct AchievementAssets;
}

namespace Porvan::Ads {
struct AdSettings;
}

namespace Porvan::Energy {
struct EnergySettings;
}

namespace Porvan::Menu {
struct LinkSettings;
}

namespace Porvan {

/// Binds the managers that last for the whole run.
class OstrelProjectInstaller final : public Engine::Installer {
public:
    // Static, so the type can be described before an installer exists.
    static void Describe(Engine::Type<OstrelProjectInstaller>& type);

    void InstallBindings(Engine::Container& container) override;

private:
    void FPSBinding(Engine::Container& container);
    void GlobalManagers(Engine::Container& container);
    void BindMenus(Engine::Container& container);
    void BindReports(Engine::Container& container);
    void BindPhoto(Engine::Container& container);
    void BindAds(Engine::Container& container);

    // A fresh installer holds 60 here, with both switches below off.
    int fps = 60;
    bool setFPS = false;
    bool showFPS = false;
    Engine::Handle<Engine::Template> fpsCounter;

    Engine::Handle<Engine::Template> loadScreenTemplate;
    Engine::Handle<Engine::Template> activityIndicatorBehaviour;
    Engine::Handle<Engine::Template> errorMessagesPopup;
    bool hideCoins = false;
    Engine::Handle<Engine::Template> coinsDisplay;
    Engine::Handle<Menu::LinkSettings> links;
    Engine::Handle<OstrelScript::Services::AchievementAssets> achievementAssets;
    Engine::Handle<Energy::EnergySettings> energySettings;
    Engine::Handle<Engine::AudioMixer> audioMixer;
    Engine::Handle<Engine::Template> reportTemplate;
    Engine::Handle<Ads::AdSettings> adSettings;
};

}
