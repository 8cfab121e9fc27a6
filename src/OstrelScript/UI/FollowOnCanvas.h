#pragma once

#include "Engine/Scene/Component.h"

namespace OstrelScript::CameraView {
class CameraSelector;
}

namespace OstrelScript {

/// A bubble that can be told to go away.
class IVisibility {
public:
    virtual ~IVisibility() = default;

    virtual bool IsShowing() const = 0;
    virtual void Hide() = 0;
};

/// Keeps a screen element over a point of a moving object, and hides it when that object becomes inactive.
class FollowOnCanvas final : public Engine::Component {
public:
    /// `bubble` must last as long as this component. `targetOffset` is kept, but does not move the element.
    void Initialize(const CameraView::CameraSelector& cameras, const Engine::Vector3& targetOffset,
                    IVisibility& bubble);
    /// Null is ignored.
    void SetObject(Engine::Transform* obj, const Engine::Vector3& worldPosition);

    const Engine::Vector3& Offset() const { return offset; }

private:
    // Late, so that the element keeps up with a camera that moved in this frame.
    void OnLateUpdate() override { Follow(); }
    void Follow();

    const CameraView::CameraSelector* cameraSelector = nullptr;
    IVisibility* showing = nullptr;
    Engine::Vector3 offset;
    Engine::Handle<Engine::Transform> objToFollow;
    /// From the followed point to the object.
    Engine::Vector3 posOffset;
};

}
