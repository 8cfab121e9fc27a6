/*
 * Implements the interpolation entries: their one-line descriptions, the float lerp that can
 * follow variables, the relative lerps that start from the endpoint's present value, and the
 * curve. Absolute lerps get their ends when the instruction is built, whereas relative ones read
 * their start in PreUpdate, which the machine calls before the first Update. Every frame, Update
 * turns the phase into a value and writes it to the endpoint. The relative and curve kinds are
 * private to this file and are reached only through registration.
 */
#include "OstrelScript/Instructions/Lerps/Lerps.h"

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Lerps/MultiLerp.h"
#include "OstrelScript/Instructions/Lerps/Types.h"

namespace OstrelScript::Instructions::Lerps {

using Engine::Type;
using Engine::Vector3;

void LerpFloat::Describe(Type<LerpFloat>& type) {
    type.Base<LerpDefinition>()
        .Field("Avar", &LerpFloat::Avar)
        .Field("Bvar", &LerpFloat::Bvar)
        .Field("useVariableA", &LerpFloat::useVariableA)
        .Field("useVariableB", &LerpFloat::useVariableB);
}

// Uses the protected Lerp constructor because the public one would read both A and B, even where a
// variable replaces them. Avar and Bvar are touched only when their flags are set, so they may
// otherwise stay empty. The definition is remembered only if at least one variable must be
// followed.
LerpFloatInstruction::LerpFloatInstruction(const LerpFloat& definition)
    : Lerp(definition, definition.useVariableA ? definition.Avar->Value() : definition.Read(definition.A),
           definition.useVariableB ? definition.Bvar->Value() : definition.Read(definition.B)),
      variables(definition.useVariableA || definition.useVariableB ? &definition : nullptr) {}

// Refreshes the ends before the base class writes, so a change shows in the same frame. With
// linear easing, B = 10 and phase 0.5, Avar = 2 writes 6; if Avar has become 4 by then, it writes
// 7.
bool LerpFloatInstruction::Update(IRegisters& registers) {
    if (variables && variables->useVariableA)
        a = variables->Avar->Value();
    if (variables && variables->useVariableB)
        b = variables->Bvar->Value();
    return Lerp::Update(registers);
}

std::string LerpFloat::Description() const {
    return fmt::format("LERP {} {}→{} ⓓ{} @{}", AccessorOr("Fl"), OperandText(A), OperandText(B), OperandText(duration),
                       EndpointName());
}

std::string LerpV3::Description() const {
    return fmt::format("LERP {} {}→{} {}", AccessorOr("V3"), OperandText(A), OperandText(B), EndpointName());
}

std::string LerpQt::Description() const {
    // Shows a literal rotation as Euler angles, which are easier to read than four components. A
    // parameter of another kind, or one that names its own state, goes through OperandText
    // instead. The value is normalized first because the conversion to angles expects a unit
    // quaternion.
    const auto angles = [](const ParameterLink<Engine::Quaternion>& end) {
        const auto parameter = end.As<Parameter<Engine::Quaternion>>();
        return parameter && !parameter->NamesOwnState() ? ToText(Engine::ToEuler(Engine::Normalized(end->GetValue())))
                                                        : OperandText(end);
    };
    return fmt::format("LERP Qt <{}> D={} {}→{} ", EndpointName(), OperandText(duration), angles(A), angles(B));
}

std::string LerpColor::Description() const {
    return fmt::format("LERP Color {}→{} ⓓ{} @{}", OperandText(A), OperandText(B), OperandText(duration),
                       EndpointName());
}

std::string LerpBool::Description() const {
    return fmt::format("LERP Bl {}→{}@{}", OperandText(A), OperandText(B), EndpointName());
}

std::string LerpPlacement::Description() const {
    return fmt::format("LERP Pl {}→{} D={} E={}", OperandText(A), OperandText(B), OperandText(duration),
                       EndpointName());
}

namespace {

// A lerp whose start is known only when the entry is reached.
template <class T>
class LerpRelative : public Lerp<T>, public IPreUpdate {
public:
    // The empty start is a placeholder that PreUpdate overwrites before any frame is written.
    explicit LerpRelative(const LerpRelativeDefinition<T>& definition, const T& b = {}) : Lerp<T>(definition, {}, b) {}

    // Runs again on every arrival, so a script that loops back continues from where the endpoint
    // is by then.
    void PreUpdate(IRegisters&) override { this->a = this->result->Value(); }
};

/// Moves on to a whole number, counted from the endpoint's value without its fraction.
class LerpStep : public LerpRelative<float> {
public:
    /// Without a step it goes to `b`.
    LerpStep(const LerpRelativeDefinition<float>& definition, int step, float b = 0)
        : LerpRelative(definition, b), step(step) {}

    // The base call must come first, since the target is worked out from the fresh `a`. From 2.7 a
    // step of 1 goes to 3 and a step of -1 goes to 1. The fraction is dropped, not rounded, so an
    // endpoint left at 2.9999 instead of 3 would be sent to 3 again and not to 4.
    void PreUpdate(IRegisters& registers) final {
        LerpRelative::PreUpdate(registers);
        if (step != 0)
            b = static_cast<float>(Engine::TruncateToInt(a)) + static_cast<float>(step);
    }

private:
    // Zero means that the target given to the constructor stands.
    const int step;
};

// The fallback is shown when no endpoint is set to describe its accessor.
template <class T>
std::string RelativeText(const char* direction, const LerpRelativeDefinition<T>& lerp, const char* fallback) {
    return fmt::format("LERP {} {} ⓓ{} @{}", direction, lerp.AccessorOr(fallback), OperandText(lerp.duration),
                       lerp.EndpointName());
}

// Naming the instruction class inside the template argument also declares it; its body has to
// follow the definition, whose fields it reads.
struct LerpIncFloat final : Definition<LerpIncFloat, class LerpIncFloatInstruction>, LerpRelativeDefinition<float> {
    static void Describe(Type<LerpIncFloat>& type) {
        type.Base<EasedData>().Field("customBValue", &LerpIncFloat::customBValue).Field("B", &LerpIncFloat::B);
    }

    std::string Description() const override { return RelativeText("INC", *this, "Fl"); }

    // When set, the lerp goes to B as an absolute target; otherwise it climbs to the next whole
    // number.
    bool customBValue = false;
    ParameterLink<float> B = std::make_shared<Parameter<float>>();
};

class LerpIncFloatInstruction final : public LerpStep {
public:
    // Step and target exclude each other: a custom B passes step 0 so that LerpStep leaves it
    // alone, and B is read only in that case. It is read at build time, so later changes to the
    // parameter are not followed.
    explicit LerpIncFloatInstruction(const LerpIncFloat& definition)
        : LerpStep(definition, definition.customBValue ? 0 : 1,
                   definition.customBValue ? definition.Read(definition.B) : 0) {}
};

struct LerpDecFloat final : Definition<LerpDecFloat, class LerpDecFloatInstruction>, LerpRelativeDefinition<float> {
    std::string Description() const override { return RelativeText("DEC", *this, "Fl"); }
};

class LerpDecFloatInstruction final : public LerpStep {
public:
    // Truncation is toward zero, so 5 goes to 4, but 0.5 goes to -1.
    explicit LerpDecFloatInstruction(const LerpDecFloat& definition) : LerpStep(definition, -1) {}
};

struct LerpIncV3 final : Definition<LerpIncV3, class LerpIncV3Instruction>, LerpRelativeDefinition<Vector3> {
    static void Describe(Type<LerpIncV3>& type) { type.Base<EasedData>().Field("B", &LerpIncV3::B); }

    std::string Description() const override { return RelativeText("INC", *this, "V3"); }

    /// The target itself, not an offset.
    ParameterLink<Vector3> B = std::make_shared<Parameter<Vector3>>();
};

// Only the start is relative: the target is read once at build time, and LerpRelative supplies the
// start.
class LerpIncV3Instruction final : public LerpRelative<Vector3> {
public:
    explicit LerpIncV3Instruction(const LerpIncV3& definition)
        : LerpRelative(definition, definition.Read(definition.B)) {}
};

/// Writes `K` times the curve's value at the phase.
struct LerpCurve final : Definition<LerpCurve, class LerpCurveInstruction>, InterpolationData<float> {
    static void Describe(Type<LerpCurve>& type) {
        type.Base<InterpolationData>().Field("K", &LerpCurve::K).Field("ValueCurve", &LerpCurve::ValueCurve);
    }

    std::string Description() const override {
        return fmt::format("LERP Curve {} <K> d{}  @{} ", AccessorOr(""), OperandText(duration), EndpointName());
    }

    float K = 1;
    Engine::AnimationCurve ValueCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
};

// Unlike the lerps with fixed ends, this reads K and the curve from the definition on every frame,
// so the definition must outlive it.
class LerpCurveInstruction final : public Interpolation<float> {
public:
    explicit LerpCurveInstruction(const LerpCurve& definition) : Interpolation(definition), data(definition) {}

    bool Update(IRegisters&) override {
        // With K = 4 and the default straight curve, phase 0.5 writes 2. Easing plays no part, as
        // the curve shapes the motion.
        result->SetValue(data.K * data.ValueCurve.Evaluate(time.phase));
        // Never ends the run itself; the machine stops it when the time is out.
        return false;
    }

private:
    const LerpCurve& data;
};

}

// Also registers MultiLerp, which is defined in its own header.
void RegisterLerpTypes(Engine::TypeRegistry& types) {
    types.Add<LerpFloat>("LerpFloat");
    types.Add<LerpV3>("LerpV3");
    types.Add<LerpQt>("LerpQt");
    types.Add<LerpColor>("LerpColor");
    types.Add<LerpBool>("LerpBool");
    types.Add<LerpPlacement>("LerpPlacement");
    types.Add<LerpIncFloat>("LerpIncFloat");
    types.Add<LerpDecFloat>("LerpDecFloat");
    types.Add<LerpIncV3>("LerpIncV3");
    types.Add<LerpCurve>("LerpCurve");
    types.Add<MultiLerp>("MultiLerp");
}

}
