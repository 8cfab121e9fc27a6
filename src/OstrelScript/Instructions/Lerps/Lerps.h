/*
 * Defines the interpolation from one value to another and the authored kinds built on it. Lerp
 * keeps its own copies of both ends and writes a value for the current phase each frame, leaving
 * the machine to end the run when the time is out. Most kinds add just a description and use Lerp
 * as it is; LerpFloat has its own instruction because its ends may follow variables.
 */
#pragma once

#include "OstrelScript/CameraView/Placement.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Instructions/Lerps/Interpolation.h"
#include "OstrelScript/Variables/MonoVariable.h"

namespace OstrelScript::Instructions::Lerps {

/// Floats, vectors and rotations follow the easing, but never overshoot; colours and placements ignore it.
template <class T>
class Lerp : public Interpolation<T> {
public:
    // Reads both parameters once, at build time, so later changes to them do not reach a running
    // lerp.
    explicit Lerp(const LerpDefinition<T>& definition)
        : Lerp(definition, definition.Read(definition.A), definition.Read(definition.B)) {}

    bool Update(IRegisters&) override {
        this->result->SetValue(ValueAt(this->time.phase));
        return false;
    }

protected:
    // For derived instructions that work out their ends in another way.
    Lerp(const EasedData<T>& definition, const T& a, const T& b)
        : Interpolation<T>(definition), easing(Easing::SetEasing(definition.easingType)), a(a), b(b) {}

    const EasingFunction easing;
    // Not const, because derived instructions replace the ends: LerpFloatInstruction on each
    // frame, the relative lerps on each arrival.
    T a;
    T b;

private:
    // The type picks the rule at compile time. A bool has nothing between its ends, so it is `a`
    // at phase 0 and already `b` at 0.01. Rotations use Slerp and do not pass through Mix, so its
    // exact landing on `b` does not cover them.
    T ValueAt(float phase) const {
        if constexpr (std::is_same_v<T, bool>)
            return phase <= 0 ? a : b;
        else if constexpr (std::is_same_v<T, Placement>)
            return Placement::Lerp(a, b, phase);
        else if constexpr (std::is_same_v<T, Engine::Quaternion>)
            return Engine::Slerp(a, b, easing(phase));
        else if constexpr (std::is_same_v<T, Engine::Color>)
            return Mix(phase);
        else
            return Mix(easing(phase));
    }

    /// a + (b - a) can miss b by a rounding error, and conditions compare the result exactly.
    T Mix(float t) const { return t >= 1 ? b : Engine::Lerp(a, b, t); }
};

struct LerpFloat final : Definition<LerpFloat, class LerpFloatInstruction>, LerpDefinition<float> {
    static void Describe(Engine::Type<LerpFloat>& type);
    std::string Description() const override;

    // With its flag, a variable takes the place of the parameter and is read every frame.
    Engine::Handle<Variables::MonoVariableFloat> Avar;
    Engine::Handle<Variables::MonoVariableFloat> Bvar;
    // Each end has its own flag, so one may follow a variable while the other keeps its parameter.
    bool useVariableA = false;
    bool useVariableB = false;
};

class LerpFloatInstruction final : public Lerp<float> {
public:
    explicit LerpFloatInstruction(const LerpFloat& definition);

    bool Update(IRegisters& registers) override;

private:
    /// Null unless a variable is used.
    const LerpFloat* variables;
};

struct LerpV3 final : Definition<LerpV3, Lerp<Engine::Vector3>>, LerpDefinition<Engine::Vector3> {
    std::string Description() const override;
};

struct LerpQt final : Definition<LerpQt, Lerp<Engine::Quaternion>>, LerpDefinition<Engine::Quaternion> {
    std::string Description() const override;
};

struct LerpColor final : Definition<LerpColor, Lerp<Engine::Color>>, LerpDefinition<Engine::Color> {
    std::string Description() const override;
};

struct LerpBool final : Definition<LerpBool, Lerp<bool>>, LerpDefinition<bool> {
    std::string Description() const override;
};

struct LerpPlacement final : Definition<LerpPlacement, Lerp<Placement>>, LerpDefinition<Placement> {
    std::string Description() const override;
};

}
