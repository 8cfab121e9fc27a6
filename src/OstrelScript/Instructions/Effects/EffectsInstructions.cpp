/*
 * Lets scripts push a rigid body, emit particles and change the ambient light. Each entry pairs a
 * definition, which holds the authored data, with an instruction whose `PreUpdate` applies it. The
 * two ambient instructions share `AmbientSettingsService` and keep the same order: store the new
 * preset or colour first, then call `ResetAmbient`. The push and the particles act on their linked
 * objects directly and need no service.
 */
#include "OstrelScript/Instructions/Effects/Types.h"

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Services/AmbientSettingsService.h"

namespace OstrelScript::Instructions::Effects {

namespace {

// Groups the settings of one push, so that `ForceAdd` can describe them as a single nested field.
struct ForceData {
    Engine::Handle<Engine::Rigidbody> rigidbody;
    Engine::Vector3 force;
    // Passed on unchanged, whichever point the push is applied at.
    Engine::ForceMode forceMode = Engine::ForceMode::Force;
    /// Against its name, true pushes at the centre of mass and false at `position`. Levels rely on that.
    bool atPosition = false;
    /// In world space.
    Engine::Vector3 position;

    static void Describe(Engine::Type<ForceData>& type) {
        type.Field("rigidbody", &ForceData::rigidbody)
            .Field("force", &ForceData::force)
            .Field("forceMode", &ForceData::forceMode)
            .Field("atPosition", &ForceData::atPosition)
            .Field("position", &ForceData::position);
    }
};

/// Lets a body loose and pushes it.
struct ForceAdd final : Definition<ForceAdd, class ForceAddInstruction> {
    ForceData forceData;

    static void Describe(Engine::Type<ForceAdd>& type) { type.Field("forceData", &ForceAdd::forceData); }
    std::string Description() const override {
        // Leaves out the mode and the position, so pushes that differ only there read the same.
        return fmt::format("Force Add \t<{}; {}>", ToText(forceData.force), NameOf(forceData.rigidbody));
    }
};

class ForceAddInstruction final : public OneShot<ForceAdd> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters&) override {
        const ForceData& push = data.forceData;
        // A kinematic body does not answer to forces, so it is released before the push. It is not
        // made kinematic again here.
        push.rigidbody->SetKinematic(false);
        // A push at the centre of mass moves the body without turning it, while one at another
        // point can also spin it. `position` is read only in the second branch.
        if (push.atPosition)
            push.rigidbody->AddForce(push.force, push.forceMode);
        else
            push.rigidbody->AddForceAtPosition(push.force, push.position, push.forceMode);
    }
};

struct ParticleEmit final : Definition<ParticleEmit, class ParticleEmitInstruction> {
    Engine::Handle<Engine::ParticleSystem> particleSystem;
    int particleCount = 0;

    static void Describe(Engine::Type<ParticleEmit>& type) {
        type.Field("particleSystem", &ParticleEmit::particleSystem)
            .Field("particleCount", &ParticleEmit::particleCount);
    }
    std::string Description() const override {
        return fmt::format("Particle Emit \t<{};{}>", particleCount, NameOf(particleSystem));
    }
};

class ParticleEmitInstruction final : public OneShot<ParticleEmit> {
public:
    using OneShot::OneShot;

    // Asks for all the particles in one call, with the count handed over as authored; left at its
    // default it asks for 0.
    void PreUpdate(IRegisters&) override { data.particleSystem->Emit(data.particleCount); }
};

/// Switches a room to one of its named ambient colours.
struct SetAmbientPreset final : Definition<SetAmbientPreset, class SetAmbientPresetInstruction>, IStringOptions {
    std::string preset;
    Engine::Handle<Room> room;

    static void Describe(Engine::Type<SetAmbientPreset>& type) {
        type.Field("preset", &SetAmbientPreset::preset).Field("room", &SetAmbientPreset::room);
    }
    std::string Description() const override { return fmt::format("SetAmbientPreset \t<{}@{}>", preset, ToText(room)); }
    // Offers the linked room's options as choices for the preset. With no room linked the list is
    // empty, so the entry can be edited before the link is made.
    std::vector<std::string> GetStringOptions() const override {
        return room ? room->GetStringOptions() : std::vector<std::string>();
    }
};

class SetAmbientPresetInstruction final : public OneShot<SetAmbientPreset> {
public:
    // The definition must come first and the service after it, as `Definition` expects of an
    // instruction's constructor.
    SetAmbientPresetInstruction(const SetAmbientPreset& definition, Services::AmbientSettingsService& ambient)
        : OneShot(definition), ambient(ambient) {}

    void PreUpdate(IRegisters&) override {
        // The room must hold the new preset before the service is told to reset, or the reset
        // would come too early to take it into account.
        data.room->SetAmbientPreset(data.preset);
        ambient.ResetAmbient();
    }

private:
    Services::AmbientSettingsService& ambient;
};

/// Changes the ambient colour of the rooms that have none of their own.
struct SetDefaultAmbientColor final : Definition<SetDefaultAmbientColor, class SetDefaultAmbientColorInstruction> {
    Engine::Color ambientColor;

    static void Describe(Engine::Type<SetDefaultAmbientColor>& type) {
        type.Field("ambientColor", &SetDefaultAmbientColor::ambientColor);
    }
    std::string Description() const override { return fmt::format("SetDefaultAmbient \t<{}>", ToText(ambientColor)); }
};

class SetDefaultAmbientColorInstruction final : public OneShot<SetDefaultAmbientColor> {
public:
    SetDefaultAmbientColorInstruction(const SetDefaultAmbientColor& definition,
                                      Services::AmbientSettingsService& ambient)
        : OneShot(definition), ambient(ambient) {}

    void PreUpdate(IRegisters&) override {
        // The default is replaced before the reset for the same reason as in
        // `SetAmbientPresetInstruction`.
        ambient.SetDefaultAmbient(data.ambientColor);
        ambient.ResetAmbient();
    }

private:
    // Not owned; the service must outlive the instruction.
    Services::AmbientSettingsService& ambient;
};

}

// Registers the definitions only; each one names its instruction through its `Definition` base.
void RegisterEffectsTypes(Engine::TypeRegistry& types) {
    types.Add<ForceAdd>("ForceAdd");
    types.Add<ParticleEmit>("ParticleEmit");
    types.Add<SetAmbientPreset>("SetAmbientPreset");
    types.Add<SetDefaultAmbientColor>("SetDefaultAmbientColor");
}

}
