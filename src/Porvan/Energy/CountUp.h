#pragma once

#include "Engine/Container/Hooks.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/UpdateService.h"

namespace Engine {
class Text;
}

namespace Porvan::Energy {

struct EnergySettings;
class IEnergyManager;

/// A number on its way from an old balance to a new one.
class CountUp {
public:
    /// Between equal values there is nothing to count, and it stops.
    void Start(int last, int next, float seconds);
    /// Stops once the time is up.
    void Advance(float dt);
    void Stop() { isRunning = false; }

    bool IsRunning() const { return isRunning; }
    int Value() const;
    /// Rises to 0.5 at half time and falls back to 0.
    float Pulse() const;

private:
    int lastValue = 0;
    int newValue = 0;
    float duration = 0;
    float elapsed = 0;
    bool isRunning = false;
};

/// Counts the number of a currency panel up, and swells the panel meanwhile.
class CurrencyAnimationBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<CurrencyAnimationBehaviour>& type);

    void Construct(const EnergySettings& energySettings) { settings = &energySettings; }

    /// Equal values show at once. The finish callbacks stay for the next count that runs to its end.
    void Animate(int last, int next);
    void UpdateValue(int value, float scale);
    void StopAnimation();
    bool IsAnimating() const { return count.IsRunning(); }

    /// Is called once, at the end of a count.
    void OnAnimationFinish(std::function<void()> callback) { finishCallbacks.push_back(std::move(callback)); }
    void ClearCallbacks() { finishCallbacks.clear(); }

private:
    void OnUpdate() override;

    Engine::Handle<Engine::Text> valueText;
    Engine::Handle<Engine::Transform> panelTransform;
    bool isKeys = false;

    const EnergySettings* settings = nullptr;
    CountUp count;
    std::vector<std::function<void()>> finishCallbacks;
};

/// One count of the keys for all the texts that show them.
class ValueUiAnimation final : public OstrelScript::IUpdateReceiver, public Engine::ITickable {
public:
    ValueUiAnimation(const EnergySettings& energySettings, const Engine::Time& time)
        : energySettings(energySettings), time(time) {}

    void Register(Engine::Text& text, Engine::Transform& transform);
    void Unregister(const Engine::Text& text, const Engine::Transform& transform);

    void Animate(int lastKeys, int keys);
    void UpdateLists(int keys, float scale);
    bool IsAnimating() const { return count.IsRunning(); }

    bool EnableUpdate() const override { return IsAnimating(); }
    void UpdateTick(float dt) override;
    /// It outlives every scene's update service, so its own scope steps it.
    void Tick() override;

private:
    struct Display {
        Engine::Handle<Engine::Text> text;
        Engine::Handle<Engine::Transform> transform;
    };

    const EnergySettings& energySettings;
    const Engine::Time& time;
    std::vector<Display> displays;
    CountUp count;
};

/// Keeps the text on its object at the number of keys.
class EnergyUIBehaviour final : public Engine::Component {
public:
    void Construct(IEnergyManager& energy, ValueUiAnimation& animation);
    void UpdateText(int oldKey, int newKey) { valueUiAnimation->Animate(oldKey, newKey); }

private:
    void OnEnable() override;
    void OnDisable() override;

    IEnergyManager* energyManager = nullptr;
    ValueUiAnimation* valueUiAnimation = nullptr;
    Engine::Text* text = nullptr;
    Engine::Subscription keysChanged;
};

}
