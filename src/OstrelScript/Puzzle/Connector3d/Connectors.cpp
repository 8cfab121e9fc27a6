/*
 * Drags a piece along a plane and holds it on a socket that is near enough. Each drag is cast as a
 * ray; the point it hits is offered to the sockets, and the piece then stands on one or follows
 * the point. The piece's `socket` and that socket's IsConnected change together, so a taken socket
 * refuses other pieces.
 */
#include "OstrelScript/Puzzle/Connector3d/Connectors.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/CameraView/Cameras.h"

namespace OstrelScript::Puzzle::Connector3d {

using Engine::Vector3;

void SnapConnector::Describe(Engine::Type<SnapConnector>& type) {
    type.Field("snapRadius", &SnapConnector::snapRadius).Field("IsConnected", &SnapConnector::IsConnected);
}

bool SnapConnector::CheckSnap(const Vector3& point) const {
    return !IsConnected && glm::distance(GetTransform().Position(), point) <= snapRadius;
}

void SnapConnector::Snap(Engine::Transform& movingTransform) {
    movingTransform.SetPosition(GetTransform().Position());
    IsConnected = true;
}

void MovingConnector::Describe(Engine::Type<MovingConnector>& type) {
    type.Field("planeCollider", &MovingConnector::planeCollider)
        .Field("snapConnectors", &MovingConnector::snapConnectors)
        .Field("unSnap", &MovingConnector::unSnap);
}

bool MovingConnector::CheckSnap(const Vector3& point) {
    const auto found = std::ranges::find_if(snapConnectors, [&](const auto& each) { return each->CheckSnap(point); });
    if (found == snapConnectors.end())
        return false;
    socket = *found;
    socket->Snap(GetTransform());
    return true;
}

void MovingConnector::OnDrag(const Engine::PointerEvent& event) {
    constexpr float reach = 100;
    const auto hit = planeCollider->Raycast(cameraSelector->MainCamera().ScreenPointToRay(event.position), reach);
    if (!hit)
        return;
    // With snapRadius 1 and unSnap 0.2, a hit 0.5 from a free socket snaps and lets go within this
    // call, and the piece follows the pointer; at 0.1 it stays.
    if (socket || CheckSnap(hit->point)) {
        if (glm::distance(GetTransform().Position(), hit->point) <= unSnap)
            return;
        socket->UnSnap();
        socket = nullptr;
    }
    GetTransform().SetPosition(hit->point);
}

}
