#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/SceneGuid/IGuidRepository.h"

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::SceneGuid {

/// Enters its object's GUIDs in the level's registry. A `$guid` in data makes and fills one.
class GuidComponent final : public Engine::Component {
public:
    static void Describe(Engine::Type<GuidComponent>& type);
    /// Outside a level there is no registry, and nothing to do.
    void Construct(IGuidRepository* guids);

    std::vector<GuidDefinition>& GuidList() { return guidList; }
    /// Enters all but the empty ones, which stand for `"$guid": null`.
    void Register();

private:
    std::vector<GuidDefinition> guidList;
    IGuidRepository* guidRepository = nullptr;
};

void RegisterSceneGuidTypes(Engine::TypeRegistry& types);

}
