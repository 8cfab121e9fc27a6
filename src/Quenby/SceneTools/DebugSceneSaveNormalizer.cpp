/*
 * Prepares a level's objects for saving by adding the components they lack. Rigid bodies get a
 * placement endpoint first, then the objects with one of the listed endpoint kinds get a
 * `GuidComponent` with a new GUID for each of their savers. Objects that already have the
 * component in question are passed over, so a second run adds nothing more.
 */
#include "Quenby/SceneTools/DebugSceneSaveNormalizer.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/Endpoint/AccessorEndpoints.h"
#include "OstrelScript/Endpoint/AnimationEndpoints.h"
#include "OstrelScript/Endpoint/GraphicsEndpoints.h"
#include "OstrelScript/Endpoint/RotationEndpoints.h"
#include "OstrelScript/Endpoint/SceneEndpoints.h"
#include "OstrelScript/SceneGuid/GuidComponent.h"

namespace Porvan::Dbg {

using namespace Engine;
using namespace OstrelScript::Endpoint;
using namespace OstrelScript::SceneGuid;

namespace {

void AddGuidComponent(SceneObject& object) {
    object.AddComponent<GuidComponent>([&](GuidComponent& guids) {
        // Covers every `IGuidObject` on the object, not just the endpoint that led here.
        for (IGuidObject* saver : object.GetComponents<IGuidObject>())
            guids.GuidList().emplace_back(saver->GuidObject());
    });
}

template <class Kind>
void AddGuidsToKind(const Scene& scene) {
    int added = 0;
    for (const Component* endpoint : scene.FindComponents<Kind>(Inactive::Include)) {
        // An object with two listed kinds is handled and counted under the first, and the second
        // finds the component in place. An existing GUID list is never altered.
        if (!endpoint->GetComponent<GuidComponent>()) {
            AddGuidComponent(endpoint->Owner());
            ++added;
        }
    }
    Log::Info("Added GuidComponents to {} times: <b> {} </b>", TypeId::Of<Kind>().Name(), added);
}

// The comma fold runs the kinds from left to right, with one log line for each.
template <class... Kinds>
void AddGuidsTo(const Scene& scene) {
    (AddGuidsToKind<Kinds>(scene), ...);
}

}

void DebugSceneSaveNormalizer::AddGuids() {
    // Must come first, so that the placements it adds are there for the `EndpointPlacement` search
    // below.
    AddToRigidBody();
    AddGuidsTo<EndpointAmbientColor, EndpointAnimation, EndpointBool, EndpointEmissionRate, EndpointSceneObjectInt,
               EndpointIndexedRotation, EndpointMaterialColor, EndpointMaterialPropertyFloat, EndpointPlacement,
               EndpointQt, EndpointRotationSpeed, EndpointText, EndpointTimeScale, EndpointV3>(GetScene());
}

void DebugSceneSaveNormalizer::AddToRigidBody() {
    int added = 0;
    for (const Rigidbody* body : GetScene().FindComponents<Rigidbody>(Inactive::Include)) {
        if (body->GetComponent<EndpointQt>() || body->GetComponent<EndpointV3>()) {
            // The body is left as it is and the loop goes on, so one run logs all such conflicts.
            Log::Error("Already have EndpointQt or EndpointV3 to {}", body->Name());
        } else if (!body->GetComponent<EndpointPlacement>()) {
            body->Owner().AddComponent<EndpointPlacement>();
            ++added;
        }
    }
    Log::Info("Added EndpointPlacement to Rigidbodies times: <b> {} </b>", added);
}

}
