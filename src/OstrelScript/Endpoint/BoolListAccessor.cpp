/*
 * Switches a list of scene objects, components and colliders together from a single bool. Setting
 * the value walks the entries in order, and each entry compares the bool with its own flag, so one
 * list can turn some targets on while it turns others off. The entry types are registered beside
 * the accessor, since the list holds them only through interface pointers.
 */
#include "OstrelScript/Endpoint/BoolListAccessor.h"

#include "Engine/Core/Error.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace OstrelScript::Endpoint {

namespace {

template <class Target>
struct EnableData : Engine::Object, IComponentEnableData {
    // Equality works as an optional inversion: with `isEnabled` false, `Set(true)` turns the
    // target off and `Set(false)` turns it on. The target is not checked here, so a caller asks
    // `IsNull` first.
    void Set(bool enabled) final {
        if constexpr (std::is_same_v<Target, Engine::SceneObject>)
            target->SetActive(enabled == isEnabled);
        else
            target->SetEnabled(enabled == isEnabled);
    }

    bool IsNull() const final { return !target; }

    // Each entry type passes itself as `Self`, so the shared fields are described on the concrete
    // type under its own target name.
    template <class Self>
    static void DescribeAs(Engine::Type<Self>& type, const char* targetField) {
        type.Field("isEnabled", &Self::isEnabled).Field(targetField, &Self::target);
    }

    bool isEnabled = true;
    Engine::Handle<Target> target;
};

struct ComponentEnableData final : EnableData<Engine::Component> {
    static void Describe(Engine::Type<ComponentEnableData>& type) { DescribeAs(type, "component"); }
};

struct ColliderEnableData final : EnableData<Engine::Collider> {
    static void Describe(Engine::Type<ColliderEnableData>& type) { DescribeAs(type, "collider"); }
};

struct GoActiveData final : EnableData<Engine::SceneObject> {
    static void Describe(Engine::Type<GoActiveData>& type) { DescribeAs(type, "sceneObject"); }
};

}

void BoolListAccessor::Describe(Engine::Type<BoolListAccessor>& type) {
    type.Field("IsEnabled", &BoolListAccessor::value).Field("targetList", &BoolListAccessor::targetList);
}

void BoolListAccessor::SetValue(const bool& enabled) {
    value = enabled;
    // The value is already stored at this point, so after an error `GetValue` returns the new one,
    // and the entries ahead of the missing target have been switched.
    for (std::size_t i = 0; i < targetList.size(); ++i) {
        if (!targetList[i] || targetList[i]->IsNull())
            throw Engine::Error("{}: the target of targetList[{}] is missing", DebugName(), i);
        targetList[i]->Set(enabled);
    }
}

void RegisterBoolListTypes(Engine::TypeRegistry& types) {
    types.Add<BoolListAccessor>("BoolListAccessor");
    types.Add<ComponentEnableData>("ComponentEnableData");
    types.Add<ColliderEnableData>("ColliderEnableData");
    types.Add<GoActiveData>("GoActiveData");
    types.SetDefault<IComponentEnableData, GoActiveData>();
}

}
