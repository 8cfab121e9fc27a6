#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/CameraView/Direction.h"
#include "OstrelScript/CameraView/IViewObject.h"
#include "OstrelScript/CameraView/Placement.h"
#include "OstrelScript/SceneGuid/IGuidObject.h"

#include <array>

namespace Engine {
class Camera;
}

namespace OstrelScript {
class Room;
}

namespace OstrelScript::CameraView {

/// Each `custom...` flag makes the values beside it count in place of those of the view settings.
struct CloseupData {
    /// Where the camera goes, depending on the side that the player comes from. Both stay inactive.
    Engine::Handle<Engine::Camera> leftCamera;
    Engine::Handle<Engine::Camera> rightCamera;
    Direction direction = Direction::TopLeft;
    CloseupLevel closeupLevel = CloseupLevel::UNSET;

    bool customDuration = false;
    float duration = 0.8f;
    /// Without it, leaving takes as long as entering.
    bool customExitDuration = false;
    float exitDuration = 0.8f;
    bool customEasing = false;
    EasingType EnterCloseUpMoveEasing{};
    EasingType EnterCloseUpRotateEasing{};
    EasingType ExitCloseUpMoveEasing{};
    EasingType ExitCloseUpRotateEasing{};

    TriggerList excludeTriggers;

    /// Whether a player in that view gets the right camera: from every other view, starting beside `direction`.
    static bool UsesRightCamera(int orientation, Direction direction) {
        return ((orientation ^ static_cast<int>(direction)) & 1) != 0;
    }
    /// The camera's world pose for that view, moved by `zoom` along its own axes.
    Placement Spot(int orientation, const Engine::Vector3& zoom = {}) const;

    static void Describe(Engine::Type<CloseupData>& type);
};

struct CloseupZoomData {
    Engine::Vector3 moveZoom;
    bool customDuration = false;
    float duration = 0;

    static void Describe(Engine::Type<CloseupZoomData>& type);
};

/// A second, nearer step of the close-up on the same object.
class CloseupZoomObject final : public Engine::Component {
public:
    static void Describe(Engine::Type<CloseupZoomObject>& type);

    // For authoring tools: each fills in the spots, or does nothing without both cameras of the close-up.
    void CalculateFromCameras();
    void CalculateFromZoom();

    /// In world space.
    Engine::Vector3 zoomLeft;
    Engine::Vector3 zoomRight;
    /// Relative to the close-up's cameras.
    Engine::Quaternion rotationLeft;
    Engine::Quaternion rotationRight;
    bool customDuration = false;
    float duration = 0.8f;
    TriggerList allowedTriggers;

    Engine::Handle<Engine::Camera> cameraZoomLeft;
    Engine::Handle<Engine::Camera> cameraZoomRight;
    float zoom = 0;

private:
    const CloseupData* CompleteCloseup() const;
};

/// A detail that the camera can move in to.
class CloseupObject final : public Engine::Component, public IViewObject, public SceneGuid::IGuidObject {
public:
    static void Describe(Engine::Type<CloseupObject>& type);

    Engine::InstanceId InstanceID() const override { return GetInstanceId(); }
    CloseupLevel AllowedLevel() const override { return closeupData.closeupLevel; }
    std::vector<Engine::InstanceId> GetExcludeList() const override;
    /// Null outside any room.
    Room* GetRoom() const;

    // Previews for authoring tools.
    void SetView0() { PreviewView(0); }
    void SetView1() { PreviewView(1); }
    void SetView2() { PreviewView(2); }
    void SetView3() { PreviewView(3); }
    void SetLeftCamera();
    void SetRightCamera();
    void SetMainCamera();

    CloseupData closeupData;
    Engine::Handle<CloseupZoomObject> closeupZoomObject;
    bool isZoomed = false;

private:
    void OnCreate() override;

    void PreviewView(int view);
    void PreviewThrough(const Engine::SceneObject* camera);
    Engine::SceneObject* MainCameraObject();

    Engine::Handle<Engine::SceneObject> mainCamera;
};

/// Tells authoring tools what the camera on its object frames at a distance.
class CloseupHelperBehavior final : public Engine::Component {
public:
    static void Describe(Engine::Type<CloseupHelperBehavior>& type);

    /// In world space, clockwise from the top left.
    std::array<Engine::Vector3, 4> FrameCorners() const;

    float distance = 1;
    Engine::Color color = Engine::Color::White();
    bool customAspect = false;
    float aspect = 1;
    bool drawAlways = false;
};

}
