/*
 * Gathers GUID definitions on a scene object and passes them to the level's registry. The hook
 * only appends to the object's list, attaching a component if there is none, so that all GUIDs
 * given through one owner share it. They reach the registry when Register runs, which Construct
 * sees to.
 */
#include "OstrelScript/SceneGuid/GuidComponent.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace OstrelScript::SceneGuid {

using namespace Engine;

void GuidComponent::Describe(Type<GuidComponent>& type) {
    type.Field("guidList", &GuidComponent::guidList);
}

void GuidComponent::Construct(IGuidRepository* guids) {
    guidRepository = guids;
    Register();
}

void GuidComponent::Register() {
    if (!guidRepository)
        return;
    for (const GuidDefinition& definition : guidList) {
        if (definition.IsEmpty())
            continue;
        // Asked before registering, because afterwards the GUID would lead to this very object. A
        // duplicate is logged and still registered.
        if (guidRepository->HasDuplicateGuid(definition))
            Log::Error(*this, "Error: Duplicate GUID {}", definition.guid.ToString());
        guidRepository->Register(definition);
    }
}

void RegisterSceneGuidTypes(TypeRegistry& types) {
    types.Add<GuidComponent>("GuidComponent");
    types.SetGuidHook([](SceneObject& owner, Object& target, const Guid& guid) {
        GuidComponent* component = owner.GetComponent<GuidComponent>();
        if (!component)
            component = &static_cast<GuidComponent&>(owner.Attach(MakeComponent<GuidComponent>()));
        component->GuidList().emplace_back(target, guid);
    });
}

}
