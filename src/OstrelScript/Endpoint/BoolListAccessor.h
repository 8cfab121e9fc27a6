#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Endpoint/IAccessor.h"

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Endpoint {

/// One thing that a `BoolListAccessor` switches: a `GoActiveData`, `ComponentEnableData` or `ColliderEnableData`.
class IComponentEnableData {
public:
    virtual ~IComponentEnableData() = default;

    /// The target is on exactly when `enabled` equals the entry's own `isEnabled`.
    virtual void Set(bool enabled) = 0;
    /// Whether the target is missing.
    virtual bool IsNull() const = 0;
};

/// Lets the `EndpointBool` on its object switch many objects and components at once.
class BoolListAccessor final : public Engine::Component, public IAccessor<bool> {
public:
    static constexpr const char* Label = "BoolList";

    static void Describe(Engine::Type<BoolListAccessor>& type);

    /// What was set last, whatever has become of the targets since.
    bool GetValue() const override { return value; }
    /// Stops with an error at the first entry whose target is missing.
    void SetValue(const bool& enabled) override;
    std::string Description() const override { return Label; }

private:
    bool value = true;
    std::vector<std::shared_ptr<IComponentEnableData>> targetList;
};

void RegisterBoolListTypes(Engine::TypeRegistry& types);

}
