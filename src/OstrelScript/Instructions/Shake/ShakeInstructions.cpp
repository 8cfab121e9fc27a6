/*
 * Lets a script start, hit or stop the shaking of one scene object. Each definition holds a handle
 * to a ShakeBehaviour along with the numbers for it, and its instruction passes these on in
 * PreUpdate and keeps no state. The movement itself is left to the behaviour, so a script that
 * starts a shake ends it with a separate stop on the same behaviour.
 */
#include "OstrelScript/Instructions/Shake/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/ZBehaviour/ShakeBehaviour.h"

namespace OstrelScript::Instructions::Shake {

namespace {

struct ShakeObjectStart final : Definition<ShakeObjectStart, class ShakeObjectStartInstruction> {
    // Must be set when the instruction runs; the same holds for the other two definitions.
    Engine::Handle<ZBehaviour::ShakeBehaviour> shakeBehaviour;
    Engine::Vector3 amplitude;
    // Shown as `T` in the text, where `a` is the amplitude.
    float period = 0;

    static void Describe(Engine::Type<ShakeObjectStart>& type) {
        type.Field("shakeBehaviour", &ShakeObjectStart::shakeBehaviour)
            .Field("amplitude", &ShakeObjectStart::amplitude)
            .Field("period", &ShakeObjectStart::period);
    }
    std::string Description() const override {
        return fmt::format("SHAKEOBJ Start \t<{} a:{} T:{}>", NameOf(shakeBehaviour), ToText(amplitude), period);
    }
};

class ShakeObjectStartInstruction final : public OneShot<ShakeObjectStart> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters&) override { data.shakeBehaviour->StartShake(data.amplitude, data.period); }
};

// A shake that brings its own damper and duration, unlike ShakeObjectStart, which has neither.
struct ShakeObjectHit final : Definition<ShakeObjectHit, class ShakeObjectHitInstruction> {
    Engine::Handle<ZBehaviour::ShakeBehaviour> shakeBehaviour;
    Engine::Vector3 amplitude;
    float period = 0;
    float damper = 0;
    float duration = 0;

    static void Describe(Engine::Type<ShakeObjectHit>& type) {
        type.Field("shakeBehaviour", &ShakeObjectHit::shakeBehaviour)
            .Field("amplitude", &ShakeObjectHit::amplitude)
            .Field("period", &ShakeObjectHit::period)
            .Field("damper", &ShakeObjectHit::damper)
            .Field("duration", &ShakeObjectHit::duration);
    }
    std::string Description() const override {
        // The text lists duration, amplitude, damper and period, which is not the order of the
        // fields or of the call to Hit.
        return fmt::format("SHAKEOBJ Hit \t<{} d:{} a:{} k:{} T:{}>", NameOf(shakeBehaviour), duration,
                           ToText(amplitude), damper, period);
    }
};

class ShakeObjectHitInstruction final : public OneShot<ShakeObjectHit> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters&) override {
        // The last three arguments are all floats, so swapping them would still compile; the order
        // is period, damper, duration.
        data.shakeBehaviour->Hit(data.amplitude, data.period, data.damper, data.duration);
    }
};

struct ShakeObjectStop final : Definition<ShakeObjectStop, class ShakeObjectStopInstruction> {
    Engine::Handle<ZBehaviour::ShakeBehaviour> shakeBehaviour;

    static void Describe(Engine::Type<ShakeObjectStop>& type) {
        type.Field("shakeBehaviour", &ShakeObjectStop::shakeBehaviour);
    }
    std::string Description() const override { return fmt::format("SHAKEOBJ Stop \t<{}>", NameOf(shakeBehaviour)); }
};

class ShakeObjectStopInstruction final : public OneShot<ShakeObjectStop> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters&) override { data.shakeBehaviour->EndShake(); }
};

}

// The definitions are local to this file, so a new one becomes usable only through a line here.
void RegisterShakeTypes(Engine::TypeRegistry& types) {
    types.Add<ShakeObjectStart>("ShakeObjectStart");
    types.Add<ShakeObjectHit>("ShakeObjectHit");
    types.Add<ShakeObjectStop>("ShakeObjectStop");
}

}
