#pragma once

#include "Engine/Scene/SceneObject.h"
#include "OstrelScript/Easing.h"
#include "OstrelScript/Endpoint/IEndpoint.h"
#include "OstrelScript/Instructions/Instruction.h"
#include "OstrelScript/Instructions/Operand.h"
#include "OstrelScript/Values/Parameter.h"

namespace OstrelScript::Instructions::Lerps {

template <class T>
using ParameterLink = Engine::Handle<IParameter<T>>;

/// The authored fields of every interpolation. Its parameters are read once, when the script is built.
template <class T>
struct InterpolationData : IStateRefList<T> {
    static void Describe(Engine::Type<InterpolationData>& type) {
        type.Field("duration", &InterpolationData::duration)
            .Field("timing", &InterpolationData::timing)
            .Field("isBlocking", &InterpolationData::isBlocking)
            .Field("Endpoint", &InterpolationData::Endpoint);
    }

    std::vector<StateReference<T>> GetStateReferenceList() final {
        return Endpoint ? Endpoint->GetStateReferenceList() : std::vector<StateReference<T>>();
    }

    T Read(const ParameterLink<T>& parameter) const { return parameter->GetValueOn(*Endpoint); }

    // For descriptions.
    std::string EndpointName() const { return Endpoint ? Endpoint->EndpointName() : ""; }
    std::string AccessorOr(const char* fallback) const { return Endpoint ? Endpoint->AccessorDescription() : fallback; }

    ParameterLink<float> duration = std::make_shared<ParameterDuration>();
    ParameterTiming timing;
    bool isBlocking = false;
    Engine::Handle<IEndpoint<T>> Endpoint;
};

template <class T>
struct EasedData : InterpolationData<T> {
    static void Describe(Engine::Type<EasedData>& type) {
        type.template Base<InterpolationData<T>>()
            .Field("EasingType", &EasedData::easingType)
            .Field("EndpointSceneObject", &EasedData::EndpointSceneObject);
    }

    EasingType easingType = EasingType::Linear;
    /// For authoring tools only.
    Engine::Handle<Engine::SceneObject> EndpointSceneObject;
};

/// From `A` to `B`.
template <class T>
struct LerpDefinition : EasedData<T> {
    static void Describe(Engine::Type<LerpDefinition>& type) {
        type.template Base<EasedData<T>>().Field("A", &LerpDefinition::A).Field("B", &LerpDefinition::B);
    }

    ParameterLink<T> A = std::make_shared<Parameter<T>>();
    ParameterLink<T> B = std::make_shared<Parameter<T>>();
};

/// From wherever the endpoint is at the start.
template <class T>
struct LerpRelativeDefinition : EasedData<T> {
    LerpRelativeDefinition() { this->isBlocking = true; }
};

/// Writes an endpoint every frame until its time is out. It keeps a copy of all that a frame needs, so that running
/// never touches the definition.
template <class T>
class Interpolation : public IInstruction, public IUpdate, public ITiming {
public:
    explicit Interpolation(const InterpolationData<T>& definition)
        : isBlocking(definition.isBlocking), result(definition.Endpoint) {
        // Fails the build of the script, rather than each of its frames.
        static_cast<void>(*result);
        time.duration = definition.duration->GetValue();
        time.timing = definition.timing.Timing;
    }

    void DataUpdate() override { time.DataUpdate(); }
    void RemoveInstruction() final {}
    bool IsBlocking() const final { return isBlocking; }
    TimingData& TimeData() final { return time; }

protected:
    TimingData time;
    const bool isBlocking;
    const Engine::Handle<IValue<T>> result;
};

}
