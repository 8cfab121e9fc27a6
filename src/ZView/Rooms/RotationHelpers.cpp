#include "ZView/Rooms/RotationHelpers.h"

#include "OstrelScript/CameraView/Direction.h"

namespace ZView::RotationHelpers {

using Engine::Matrix4;

Placement CalulatePlacement(const BaseView& baseView, float rotation) {
    const Matrix4 pose = RotateAroundMatrix(rotation, OstrelScript::CameraView::ViewCount, baseView.basePosition) *
                         GetBaseMatrix(baseView);
    return {Vector3(pose[3]), glm::quat_cast(pose), baseView.fov};
}

Matrix4 GetBaseMatrix(const BaseView& baseView) {
    const Quaternion look = Engine::FromEuler({baseView.elevation, 45, 0});
    return Engine::Compose(baseView.basePosition - look * Engine::Forward * baseView.distance, look, Vector3(1));
}

Matrix4 RotateAroundMatrix(float rotation, int rotationCount, const Vector3& center) {
    // Whole circles are taken off first, so that a view looks the same however often it is come round to.
    const float count = static_cast<float>(rotationCount);
    const Quaternion turn = Engine::AngleAxis(Engine::Repeat(rotation, count) * 360 / count, Engine::Up);
    return Engine::Compose(center - turn * center, turn, Vector3(1));
}

}
