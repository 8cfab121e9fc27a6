#pragma once

#include "Engine/Services/IGamesService.h"

#include <functional>

namespace Engine {
class Assets;
class InputDevices;
class Localization;
class SceneManager;
class SceneObject;
class Scheduler;
class Time;
}

namespace Platform {

/// What the local services show over the game. Each task is done when its screen has closed.
class IServiceScreens {
public:
    virtual ~IServiceScreens() = default;

    /// Gives whether the countdown ran out.
    virtual Engine::Task<bool> ShowAd(bool rewarded) = 0;
    virtual Engine::Task<> ShowAchievements(std::vector<Engine::AchievementProgress> achievements) = 0;
};

/// Makes them from the templates of content/services. The back key closes them, and the game below gets no input.
class ServiceScreens final : public Engine::Object, public IServiceScreens {
public:
    static constexpr float InterstitialSeconds = 3;
    static constexpr float RewardedSeconds = 5;

    ServiceScreens(Engine::SceneManager& scenes, Engine::Assets& assets, Engine::Scheduler& scheduler,
                   const Engine::Time& time, Engine::InputDevices& devices, Engine::Localization& localization)
        : scenes(scenes),
          assets(assets),
          scheduler(scheduler),
          time(time),
          devices(devices),
          localization(localization) {}

    Engine::Task<bool> ShowAd(bool rewarded) override;
    Engine::Task<> ShowAchievements(std::vector<Engine::AchievementProgress> achievements) override;

private:
    Engine::SceneObject& Make(const std::string& name, Engine::SceneObject* parent = nullptr);
    /// Shows a screen until the player closes it or `update`, called once a frame, returns false.
    Engine::Task<> Run(std::string name, std::function<void(Engine::SceneObject&)> fill,
                       std::function<bool(Engine::SceneObject&)> update);

    Engine::SceneManager& scenes;
    Engine::Assets& assets;
    Engine::Scheduler& scheduler;
    const Engine::Time& time;
    Engine::InputDevices& devices;
    Engine::Localization& localization;
    int openCount = 0;
};

}
