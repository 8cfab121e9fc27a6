#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Application;
class IWallClock;
}

namespace Porvan {
class LocalStorage;
}

namespace Porvan::Energy {
class IEnergyTimer;
}

namespace Porvan::Services {

/// Tells the key timer how long the game was away. It needs the real timer, not the dummy.
class OfflineEnergyTimer final : public Engine::Component {
public:
    void Construct(Energy::IEnergyTimer& timer, LocalStorage& preferences, const Engine::IWallClock& wallClock,
                   Engine::Application& running);

    void LoadTime();
    void SaveTime();
    /// When the game was left, in UTC. If that is not known, the present is stored in its place.
    Engine::DateTime Load();

private:
    void OnCreate() override;
    void OnDestroy() override { quitting.Reset(); }
    void OnApplicationPause(bool paused) override;
    void Store(Engine::DateTime time);

    Energy::IEnergyTimer* energyTimer = nullptr;
    LocalStorage* storage = nullptr;
    const Engine::IWallClock* clock = nullptr;
    Engine::Application* application = nullptr;
    Engine::Subscription quitting;
};

}
