#pragma once

#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/CameraView/Placement.h"
#include "OstrelScript/IObjectDataSerialization.h"

namespace OstrelScript {

class Room;

}

namespace OstrelScript::CameraView {

struct ViewSettings;

/// The main camera's local pose and field of view.
struct CameraTransformData {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    float fov = 0;

    static void Describe(Engine::Type<CameraTransformData>& type);
};

/// Where the main camera stands to look at a room, and what it shows behind it. Placements are in world space.
class CameraTransform final : public IObjectDataSerialization {
public:
    CameraTransform(const ViewSettings& settings, const SceneCameras& sceneCameras);

    /// The placement for view 0; `view` only picks the room's offset. Also applies the room's field of view.
    Placement DefaultRoomPlacement(const Room& toRoom, int view, bool useOffset);
    Engine::Matrix4 BaseRoomMatrix(const Room& room, int view);

    /// The base placement turned about the vertical through `origin`; `rotation` counts views.
    static Placement CalculatePlacement(float rotation, const Engine::Vector3& origin,
                                        const Engine::Matrix4& baseMatrix);
    static Engine::Matrix4 CalculateMatrix(const Engine::Vector3& position, const Engine::Quaternion& rotation);

    Placement CurrentPlacement() const;
    Placement PlacementBeforeCamera(float distance) const;
    void ApplyPlacement(const Placement& placement);
    void ApplyFov(float fov);

    void SetBackgroundSourceSkybox();
    /// A room without a background colour of its own leaves the colour as it was.
    void SetBackgroundSourceColor(const Room& room);

    /// A `CameraTransformData`.
    Engine::Boxed GetData() const override;
    void SetData(const Engine::Boxed& data) override;

private:
    const ViewSettings& settings;
    Engine::Camera& camera;
    Engine::Transform& transform;
};

/// The pose at that distance straight ahead of a camera, turned as the camera is.
Placement PlacementBefore(const Engine::Transform& camera, float distance);

}
