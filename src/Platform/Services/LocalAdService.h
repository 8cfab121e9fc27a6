/*
 * Offers two ad units of one class, which differ only in whether they reward the viewer. The units
 * are members of the service and reach its link, scheduler, screens and configuration through a
 * reference to it. Load and Show return nothing, so their outcome arrives as events of the unit.
 */
#pragma once

#include "Engine/Services/IAdService.h"

#include <optional>

namespace Engine {
class Scheduler;
}

namespace Platform {

class IServiceScreens;
class ServiceLink;

/// Shows the game's own placard in place of hosted ads. It gathers no data, so its consent flow has nothing to ask.
class LocalAdService final : public Engine::Object, public Engine::IAdService {
public:
    LocalAdService(ServiceLink& link, Engine::Scheduler& scheduler, IServiceScreens& screens)
        : link(link), scheduler(scheduler), screens(screens) {}

    Engine::Task<std::string> Initialize(Engine::AdConfiguration wanted) override;
    Engine::IAdUnit& Interstitial() override { return interstitial; }
    Engine::IAdUnit& Rewarded() override { return rewarded; }

    /// None until it has initialised.
    const std::optional<Engine::AdConfiguration>& Configuration() const { return configuration; }

private:
    class Unit final : public Engine::Object, public Engine::IAdUnit {
    public:
        Unit(LocalAdService& service, bool rewards) : service(service), rewards(rewards) {}

        bool IsLoaded() const override { return state == State::Loaded; }
        void Load() override { Fetch(); }
        void Show(std::string placement) override { Present(std::move(placement)); }
        void SetRetryWithDelay(bool delayed) override { delaysRetries = delayed; }

    private:
        // Load acts only on Empty and Show only on Loaded. A show that fails to open goes back to
        // Loaded.
        enum class State { Empty, Loading, Loaded, Showing };

        Engine::Task<> Fetch();
        Engine::Task<> Present(std::string placement);

        LocalAdService& service;
        bool rewards;
        State state = State::Empty;
        // Looked at when a load begins, so a change does not shorten a wait under way.
        bool delaysRetries = false;
        // What a delayed load waits first; 0 until a load fails, and again after a success.
        float retrySeconds = 0;
    };

    // These three are held by reference and must outlive the service.
    ServiceLink& link;
    Engine::Scheduler& scheduler;
    IServiceScreens& screens;
    // While this is empty, loads end in NotInitialized.
    std::optional<Engine::AdConfiguration> configuration;
    Unit interstitial{*this, false};
    Unit rewarded{*this, true};
};

}
