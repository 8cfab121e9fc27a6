#pragma once

#include "Engine/Core/Event.h"
#include "OstrelScript/Endpoint/BaseEndpoint.h"

namespace Engine {
class SceneManager;
}

namespace OstrelScript::Endpoint {

/// Which one object of a list is active. A value outside the list switches them all off.
class EndpointSceneObjectInt final : public BaseEndpoint<int> {
public:
    static void Describe(Engine::Type<EndpointSceneObjectInt>& type);
    void OnLoaded();
    void Construct() { SetValue(defaultValue); }

    int Value() const override { return currentValue; }
    void SetValue(const int& value) override;
    std::string AccessorDescription() const override { return "GOInt"; }

    /// "OFF", then one state named after each object.
    void RegenerateStates();

private:
    /// An empty entry is a value at which nothing shows.
    std::vector<Engine::Handle<Engine::SceneObject>> sceneObjectList;
    int defaultValue = -1;
    int currentValue = -1;
};

/// The speed of the game's clock, from 0 to 10. It is 1 again once the level is left.
class EndpointTimeScale final : public BaseEndpoint<float> {
public:
    EndpointTimeScale() : BaseEndpoint(StateNameConvention::TimeScale) {}

    void Construct(Engine::Time& clock, Engine::SceneManager& scenes);

    float Value() const override;
    void SetValue(const float& value) override;
    std::string AccessorDescription() const override { return "TimeScale"; }

private:
    Engine::Time* time = nullptr;
    Engine::Subscription unloading;
};

}
