#pragma once

#include "ZView/World/ViewComponents.h"

namespace ZView::RotationHelpers {

/// The camera for a view index, whole or not. View 0 looks between +x and +z; each step turns it clockwise from above.
Placement CalulatePlacement(const BaseView& baseView, float rotation);

/// The camera's pose in view 0.
Engine::Matrix4 GetBaseMatrix(const BaseView& baseView);
/// A turn about the vertical through `center`, of which `rotationCount` steps make a full circle.
Engine::Matrix4 RotateAroundMatrix(float rotation, int rotationCount, const Vector3& center);

}
