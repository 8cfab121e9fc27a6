#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer/PointerEvents.h"

namespace Engine {
class Collider;
}

namespace OstrelScript::CameraView {
class CameraSelector;
}

namespace OstrelScript::Puzzle::Connector3d {

/// A socket for one piece.
class SnapConnector final : public Engine::Component {
public:
    static void Describe(Engine::Type<SnapConnector>& type);

    /// Whether it is free and the point is within reach.
    bool CheckSnap(const Engine::Vector3& point) const;
    void Snap(Engine::Transform& movingTransform);
    void UnSnap() { IsConnected = false; }

    float snapRadius = 1;
    bool IsConnected = false;
};

/// A piece that is dragged across a plane and into sockets. Nothing of it is saved.
class MovingConnector final : public Engine::Component, public Engine::IDragHandler {
public:
    static void Describe(Engine::Type<MovingConnector>& type);
    void Construct(CameraView::CameraSelector& cameras) { cameraSelector = &cameras; }

    /// Jumps onto the first socket that takes the point.
    bool CheckSnap(const Engine::Vector3& point);
    void OnDrag(const Engine::PointerEvent& event) override;

private:
    Engine::Handle<Engine::Collider> planeCollider;
    std::vector<Engine::Handle<SnapConnector>> snapConnectors;
    /// A piece stays in a socket only while the finger is this near, whatever the socket's radius.
    float unSnap = 0.2f;

    CameraView::CameraSelector* cameraSelector = nullptr;
    Engine::Handle<SnapConnector> socket;
};

}
