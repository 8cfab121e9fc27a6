/*
 * Adapts single properties of lights, colliders, raycasters, rigidbodies, scene objects, render
 * settings and bool lists to one get/set interface. The shared base holds the link to the target
 * and resolves it at every read and write, so a target that goes missing after construction is
 * reported at the next use. The accessors keep no copy of the value and return what the target
 * reports at that moment.
 */
#pragma once

#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/UI/Pointer/Raycasters.h"
#include "OstrelScript/Endpoint/BoolListAccessor.h"
#include "OstrelScript/Endpoint/Require.h"

namespace OstrelScript::Endpoint {

/// A missing target is an error when it is used, and names the endpoint.
template <class T, class Driven>
class ComponentAccessor : public IAccessor<T> {
public:
    // The handle is copied, but the endpoint is kept by reference and so must outlive the
    // accessor. The link is not checked here, which lets an accessor be built while its target is
    // still empty.
    ComponentAccessor(const Engine::Handle<Driven>& target, const Engine::Object& endpoint)
        : target(target), endpoint(endpoint) {}

protected:
    Driven& Target() const { return Require(target, endpoint); }

private:
    Engine::Handle<Driven> target;
    // Serves only to name the endpoint in the error that `Require` throws.
    const Engine::Object& endpoint;
};

// Fits any target that has `IsEnabled` and `SetEnabled`. Both methods are final, so a subclass
// adds just its description.
template <class Driven>
class EnabledAccessor : public ComponentAccessor<bool, Driven> {
public:
    using ComponentAccessor<bool, Driven>::ComponentAccessor;

    // `this->` is needed because the base depends on `Driven`: a bare `Target()` would not be
    // looked up there.
    bool GetValue() const final { return this->Target().IsEnabled(); }
    void SetValue(const bool& value) final { this->Target().SetEnabled(value); }
};

class ColliderEnableAccessor final : public EnabledAccessor<Engine::Collider> {
public:
    using EnabledAccessor::EnabledAccessor;

    std::string Description() const override { return "ColliderEnable"; }
};

class GraphicRaycastAccessor final : public EnabledAccessor<Engine::GraphicRaycaster> {
public:
    using EnabledAccessor::EnabledAccessor;

    std::string Description() const override { return "GraphicRaycast"; }
};

/// The object's own flag, whatever its parents are.
class GoSetActiveAccessor final : public ComponentAccessor<bool, Engine::SceneObject> {
public:
    using ComponentAccessor::ComponentAccessor;

    bool GetValue() const override { return Target().IsActiveSelf(); }
    void SetValue(const bool& value) override { Target().SetActive(value); }
    std::string Description() const override { return "GOActive"; }
};

// True hands the body's movement to code, and forces no longer move it; false gives it back to the
// simulation.
class KinematicEnableAccessor final : public ComponentAccessor<bool, Engine::Rigidbody> {
public:
    using ComponentAccessor::ComponentAccessor;

    bool GetValue() const override { return Target().IsKinematic(); }
    void SetValue(const bool& value) override { Target().SetKinematic(value); }
    std::string Description() const override { return "IsKinematic"; }
};

/// Reaches the one accessor that belongs to the scene rather than to its endpoint.
class BoolListLink final : public ComponentAccessor<bool, BoolListAccessor> {
public:
    using ComponentAccessor::ComponentAccessor;

    bool GetValue() const override { return Target().GetValue(); }
    // Two checks run here: `Require` for the list itself, then the list's own check of each entry.
    // The second error names the list and not the endpoint.
    void SetValue(const bool& value) override { Target().SetValue(value); }
    std::string Description() const override { return BoolListAccessor::Label; }
};

class LightAccessor final : public ComponentAccessor<float, Engine::Light> {
public:
    using ComponentAccessor::ComponentAccessor;

    float GetValue() const override { return Target().intensity; }
    // Written straight to the field with no range applied, so limits are up to the caller.
    void SetValue(const float& value) override { Target().intensity = value; }
    std::string Description() const override { return "LightIntensity"; }
};

class AmbientIntensityAccessor final : public ComponentAccessor<float, Engine::RenderSettings> {
public:
    using ComponentAccessor::ComponentAccessor;

    float GetValue() const override { return Target().ambientIntensity; }
    void SetValue(const float& value) override { Target().ambientIntensity = value; }
    std::string Description() const override { return "AmbientIntensity"; }
};

}
