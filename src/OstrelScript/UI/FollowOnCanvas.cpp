/*
 * Keeps a screen element over a world point that moves with an object. SetObject needs Initialize
 * first and places the element at once; Follow repeats the placement, or hides the bubble while
 * the object is inactive.
 */
#include "OstrelScript/UI/FollowOnCanvas.h"

#include "Engine/Core/Error.h"
#include "OstrelScript/CameraView/Cameras.h"

namespace OstrelScript {

void FollowOnCanvas::Initialize(const CameraView::CameraSelector& cameras, const Engine::Vector3& targetOffset,
                                IVisibility& bubble) {
    cameraSelector = &cameras;
    offset = targetOffset;
    showing = &bubble;
}

void FollowOnCanvas::SetObject(Engine::Transform* obj, const Engine::Vector3& worldPosition) {
    // A null object changes nothing, so an earlier target stays followed.
    if (!obj)
        return;
    if (!cameraSelector)
        throw Engine::Error("{}: given an object to follow before it was initialised", DebugName());
    objToFollow = obj;
    // Keeps the gap between object and point: with the object at x 5 and the point at x 4 it is 1,
    // so after a move to x 9 the followed point is x 8.
    posOffset = obj->Position() - worldPosition;
    Follow();
}

void FollowOnCanvas::Follow() {
    if (!objToFollow)
        return;
    if (objToFollow->Owner().IsActiveInHierarchy()) {
        const Engine::Vector3 point = cameraSelector->WordToScreenPoint(objToFollow->Position() - posOffset);
        GetTransform().SetPosition({point.x, point.y, 0});
    } else if (showing->IsShowing()) {
        showing->Hide();
    }
}

}
