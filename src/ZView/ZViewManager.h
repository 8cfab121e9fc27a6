/*
 * Declares the object through which the game asks for changes of view. Requests return nothing, so
 * a caller cannot learn here whether one took effect; only IsInReach gives an answer, and it
 * changes nothing. The class owns none of the services handed to it: it keeps references, which
 * must stay valid as long as it lives.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "OstrelScript/CameraView/IViewStateMachine.h"
#include "OstrelScript/Services/InitService.h"
#include "ZView/World/EntityBuilder.h"
#include "ZView/World/NavigationSignals.h"

namespace Engine {
// Declared without their definitions, which is enough for the references and pointers below and
// keeps those headers out of every file that includes this one.
class SceneObject;
class Screen;
class UISystem;
}

namespace OstrelScript::CameraView {
class CameraGimbal;
class CameraSelector;
struct ViewSettings;
}

namespace OstrelScript::Inventory {
class IInventorySubset;
}

namespace OstrelScript::PlayRecorder {
class IPlayRecorder;
}

namespace OstrelScript::Services {
class AmbientSettingsService;
}

namespace ZView {

class RoomManager;
struct Level;

/// Turns each request into a signal. Whether it fits the current view is for the systems to decide.
class ZViewManager final : public OstrelScript::CameraView::IViewStateMachine, public OstrelScript::IInit {
public:
    // Registers the object for Init and subscribes to room changes. No view exists until Init has
    // run.
    ZViewManager(Engine::EntityWorld& world, OstrelScript::Services::InitService& initService,
                 OstrelScript::CameraView::CameraGimbal& cameraGimbal, RoomManager& roomManager,
                 const OstrelScript::CameraView::ViewSettings& viewSettings,
                 OstrelScript::Services::AmbientSettingsService& ambientSettingsService,
                 OstrelScript::Inventory::IInventorySubset& inventorySubset,
                 OstrelScript::PlayRecorder::IPlayRecorder& playRecorder,
                 const OstrelScript::CameraView::CameraSelector& cameraSelector, const Engine::Screen& screen,
                 const Engine::UISystem& ui);

    /// Makes the first room view.
    void Init() override;

    void SetView(int view) override;
    void RotateLeft() override { Rotate(true, 0); }
    void RotateRight() override { Rotate(false, 0); }
    // The same signal as from the two above, but with a ttl of 1 rather than 0.
    void RotateNextFrame(bool rotateLeft) override { Rotate(rotateLeft, 1); }

    void RotationStart() override;
    void RotateDiff(float diffAngle) override;
    void RotationFinish() override;

    void MoveRoom(const OstrelScript::Instructions::View::RoomMoveData& roomMoveData) override;

    void CloseUp(OstrelScript::CameraView::CloseupObject& closeupObject) override;
    void CloseupZoom(OstrelScript::CameraView::CloseupObject& closeupObject) override;
    void ExitCloseUp() override;
    void ExitAllCloseUps(bool isInstant, bool toSide, Direction direction) override;

    void InspectItem(OstrelScript::CameraView::InspectItemObject& itemObject) override;
    void InspectItemZoom(const OstrelScript::Instructions::View::Item3dZoomData& zoomData) override;
    void ExitInspectItem() override;
    void ExitInspectItemZoom() override;

    void Exit() override;
    void NormalizeView(ViewDirection viewDirection, Room* room) override;
    // The order is the sort order of the marker's canvas. It matters only for objects of the
    // close-up the player stands in, where canvases at or below it are ignored.
    bool IsInReach(const Engine::Transform& target, int markerOrder) const override;

private:
    // Records, signals and logs a turn; ttl is handed on to the signal.
    void Rotate(bool isLeft, int ttl);
    /// What the player sees at rest; none between two views.
    const Level* SeenLevel() const;
    /// Whether it is that view's own close-up, or it or a part of it has a trigger that arriving there switches on.
    bool IsOfView(const Engine::SceneObject& object, const Level& level) const;

    Engine::EntityWorld& world;
    // Built from the member above, so it must stay declared after it: members are initialised in
    // the order of their declaration.
    EntityBuilder entityBuilder{world};
    OstrelScript::CameraView::CameraGimbal& cameraGimbal;
    RoomManager& roomManager;
    const OstrelScript::CameraView::ViewSettings& viewSettings;
    OstrelScript::Inventory::IInventorySubset& inventorySubset;
    OstrelScript::PlayRecorder::IPlayRecorder& playRecorder;
    const OstrelScript::CameraView::CameraSelector& cameraSelector;
    const Engine::Screen& screen;
    const Engine::UISystem& ui;
    // Declared last, so it is destroyed first, while the other members still exist.
    Engine::Subscription roomChanged;
};

}
