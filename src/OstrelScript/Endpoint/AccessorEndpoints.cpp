/*
 * Builds, for each kind of endpoint, the accessor that reads and writes the actual value.
 * Construct or AssignAccessor in the base template calls MakeAccessor and stores the result, and
 * Value and SetValue then go through it, throwing if none is bound. The fields are read at that
 * moment only, so changing a choice has no effect until AssignAccessor runs again.
 */
#include "OstrelScript/Endpoint/AccessorEndpoints.h"

#include "OstrelScript/Endpoint/ComponentAccessors.h"
#include "OstrelScript/Endpoint/TransformAccessors.h"

namespace OstrelScript::Endpoint {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Returns the error rather than throwing it, so that the throw stands in the caller and visibly
// ends a function that must return a value.
template <class Choice>
Engine::Error NotImplemented(const Engine::Object& endpoint, Choice choice) {
    return {"{}: the accessor {} is not implemented", endpoint.DebugName(), Engine::EnumName(choice)};
}

}

void EndpointBool::Describe(Engine::Type<EndpointBool>& type) {
    type.Base<BaseEndpoint>().Field("endpointAccessor", &EndpointBool::endpointAccessor);
}

std::unique_ptr<IAccessor<bool>> EndpointBool::MakeAccessor() {
    switch (endpointAccessor) {
    case EndpointAccessorBool::SceneObjectActive:
        return std::make_unique<GoSetActiveAccessor>(Owner(), *this);
    case EndpointAccessorBool::ColliderEnable:
        return std::make_unique<ColliderEnableAccessor>(GetComponent<Engine::Collider>(), *this);
    case EndpointAccessorBool::BoolList:
        return std::make_unique<BoolListLink>(GetComponent<BoolListAccessor>(), *this);
    case EndpointAccessorBool::IsKinematic:
        return std::make_unique<KinematicEnableAccessor>(GetComponent<Engine::Rigidbody>(), *this);
    case EndpointAccessorBool::GraphicRaycast:
        return std::make_unique<GraphicRaycastAccessor>(GetComponent<Engine::GraphicRaycaster>(), *this);
    }
    // Reached when the stored number matches no enumerator. Leaving out a default case lets a
    // compiler warn about an enumerator that was added without a case.
    throw NotImplemented(*this, endpointAccessor);
}

void EndpointFloat::Describe(Engine::Type<EndpointFloat>& type) {
    type.Base<BaseEndpoint>()
        .Field("endpointAccessor", &EndpointFloat::endpointAccessor)
        .Field("Axis", &EndpointFloat::axis);
}

// Shares its enum with EndpointV3 but also takes LocalRotationV3, since here a rotation is reduced
// to the angle about one axis.
std::unique_ptr<IAccessor<float>> EndpointFloat::MakeAccessor() {
    switch (endpointAccessor) {
    case EndpointAccessorV3::LocalPositionV3:
        return std::make_unique<LocalPositionAxisAccessor>(GetTransform(), axis);
    case EndpointAccessorV3::LocalScaleV3:
        return std::make_unique<LocalScaleAxisAccessor>(GetTransform(), axis);
    case EndpointAccessorV3::LocalRotationV3:
        return std::make_unique<LocalRotationAxisAccessor>(GetTransform(), axis);
    }
    throw NotImplemented(*this, endpointAccessor);
}

void EndpointV3::Describe(Engine::Type<EndpointV3>& type) {
    type.Base<BaseEndpoint>().Field("endpointAccessor", &EndpointV3::endpointAccessor);
}

// Throws for LocalRotationV3. An accessor bound earlier survives that, because AssignAccessor
// replaces it only after this has returned.
std::unique_ptr<IAccessor<Vector3>> EndpointV3::MakeAccessor() {
    if (endpointAccessor == EndpointAccessorV3::LocalPositionV3)
        return std::make_unique<LocalPositionAccessor>(GetTransform());
    if (endpointAccessor == EndpointAccessorV3::LocalScaleV3)
        return std::make_unique<LocalScaleAccessor>(GetTransform());
    throw NotImplemented(*this, endpointAccessor);
}

void EndpointQt::Describe(Engine::Type<EndpointQt>& type) {
    // The name differs from the member: this is the same stateList that the base describes as
    // "StateList".
    type.Base<BaseEndpoint>().Field("StateListQt", &EndpointQt::stateList);
}

std::unique_ptr<IAccessor<Quaternion>> EndpointQt::MakeAccessor() {
    return std::make_unique<LocalRotationAccessor>(GetTransform());
}

void EndpointPlacement::Describe(Engine::Type<EndpointPlacement>& type) {
    type.Base<BaseEndpoint>().Field("StateListPlacement", &EndpointPlacement::stateList);
}

std::unique_ptr<IAccessor<Placement>> EndpointPlacement::MakeAccessor() {
    return std::make_unique<LocalPlacementAccessor>(GetTransform());
}

void EndpointLightFloat::Describe(Engine::Type<EndpointLightFloat>& type) {
    type.Base<BaseEndpoint>().Field("light", &EndpointLightFloat::light);
}

std::unique_ptr<IAccessor<float>> EndpointLightFloat::MakeAccessor() {
    // Must come before the accessor is made, which is handed light as it stands at that point.
    DefaultToOwn(light);
    return std::make_unique<LightAccessor>(light, *this);
}

}
