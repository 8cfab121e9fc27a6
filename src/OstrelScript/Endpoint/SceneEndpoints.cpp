/*
 * Drives which object of a list is active and how fast the game's clock runs. The list endpoint
 * makes its states from the objects' names when none were authored, and `Construct` then applies
 * the default value. The clock endpoint keeps no value of its own but writes through to the
 * engine's clock.
 */
#include "OstrelScript/Endpoint/SceneEndpoints.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneManager.h"

namespace OstrelScript::Endpoint {

void EndpointSceneObjectInt::Describe(Engine::Type<EndpointSceneObjectInt>& type) {
    type.Base<BaseEndpoint>()
        .Field("sceneObjectList", &EndpointSceneObjectInt::sceneObjectList)
        .Field("defaultValue", &EndpointSceneObjectInt::defaultValue);
}

void EndpointSceneObjectInt::OnLoaded() {
    if (stateList.Count() == 0)
        RegenerateStates();
}

void EndpointSceneObjectInt::SetValue(const int& value) {
    currentValue = value;
    for (int index = 0; const auto& object : sceneObjectList) {
        if (object)
            object->SetActive(index == value);
        // Empty entries are counted too, so values keep matching positions: in a list of A, empty,
        // C, the value 2 shows C and 1 shows nothing.
        ++index;
    }
}

void EndpointSceneObjectInt::RegenerateStates() {
    stateList.Clear();
    stateList.AddValue(-1, "OFF");
    for (int index = 0; const auto& object : sceneObjectList)
        stateList.AddValue(index++, object && !object->Name().empty() ? object->Name() : "NO_OBJECT");
}

void EndpointTimeScale::Construct(Engine::Time& clock, Engine::SceneManager& scenes) {
    // Null until now, so `SetValue` must not be called before this.
    time = &clock;
    // An endpoint on an object that was never active would get no OnDestroy.
    unloading = scenes.OnSceneUnloading.Subscribe([&clock](auto&&...) { clock.SetTimeScale(1); });
}

float EndpointTimeScale::Value() const {
    return GetTime().TimeScale();
}

void EndpointTimeScale::SetValue(const float& value) {
    // A value of 15 becomes 10, and -1 becomes 0, which halts scaled time.
    time->SetTimeScale(std::clamp(value, 0.0f, 10.0f));
}

}
