/*
 * Enters the script endpoint types into the engine's type registry, each under a text name. Most
 * are added here one by one, while the bool list types come in through a helper that receives the
 * same registry. Nothing is kept between calls, so the registry passed in holds the whole result.
 */
#include "OstrelScript/Endpoint/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Endpoint/AccessorEndpoints.h"
#include "OstrelScript/Endpoint/AnimationEndpoints.h"
#include "OstrelScript/Endpoint/BoolListAccessor.h"
#include "OstrelScript/Endpoint/GraphicsEndpoints.h"
#include "OstrelScript/Endpoint/RotationEndpoints.h"
#include "OstrelScript/Endpoint/SceneEndpoints.h"

namespace OstrelScript::Endpoint {

void RegisterEndpointTypes(Engine::TypeRegistry& types) {
    // The text and the template argument are not tied together by the compiler, so renaming a
    // class means changing both by hand.
    types.Add<EndpointAmbientColor>("EndpointAmbientColor");
    types.Add<EndpointAnimation>("EndpointAnimation");
    types.Add<EndpointBool>("EndpointBool");
    types.Add<EndpointCameraColor>("EndpointCameraColor");
    types.Add<EndpointClipEndAnimation>("EndpointClipEndAnimation");
    types.Add<EndpointDissolveFloat>("EndpointDissolveFloat");
    types.Add<EndpointEmissionRate>("EndpointEmissionRate");
    types.Add<EndpointFloat>("EndpointFloat");
    types.Add<EndpointIndexedRotation>("EndpointIndexedRotation");
    types.Add<EndpointLightFloat>("EndpointLightFloat");
    types.Add<EndpointMaterialColor>("EndpointMaterialColor");
    types.Add<EndpointMaterialPropertyFloat>("EndpointMaterialPropertyFloat");
    types.Add<EndpointPlacement>("EndpointPlacement");
    types.Add<EndpointQt>("EndpointQt");
    types.Add<EndpointRotationSpeed>("EndpointRotationSpeed");
    types.Add<EndpointSceneObjectInt>("EndpointSceneObjectInt");
    types.Add<EndpointText>("EndpointText");
    types.Add<EndpointTimeScale>("EndpointTimeScale");
    types.Add<EndpointV3>("EndpointV3");
    types.Add<RotationSpeedData>("RotationSpeedData");
    types.Add<Placement>("Placement");
    // RegisterBoolListTypes adds its own group, so those types have no lines above.
    RegisterBoolListTypes(types);
}

}
