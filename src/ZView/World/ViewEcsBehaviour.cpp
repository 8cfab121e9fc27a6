#include "ZView/World/ViewEcsBehaviour.h"

#include "ZView/Closeups/CloseupSystems.h"
#include "ZView/Input/InputSystems.h"
#include "ZView/Inspection/InspectSystems.h"
#include "ZView/Inventory/InventorySystems.h"
#include "ZView/Overrides/OverrideSystems.h"
#include "ZView/Reporting/ReportSystems.h"
#include "ZView/Rooms/MoveRoomSystems.h"
#include "ZView/Rooms/PlacementSystems.h"
#include "ZView/Rotation/RotationSystems.h"
#include "ZView/Shake/CameraShakeSystems.h"
#include "ZView/Triggers/TriggerSystems.h"

namespace ZView {

namespace {

using namespace Input;
using namespace Inventory;

/// The order is behaviour: what a system signals or reports is seen only by those below it.
void AddSystems(Engine::SystemList<SharedData>& systems) {
    // clang-format off
    systems.Add<
        // Overrides and the input switches
        OverriderOnPushSystem,
        OverriderOnPopSystem,
        InputOnOverrideSystem,
        OverrideOnBackButtonUpdateSystem,
        InputActiveUpdateSystem,

        // Ahead of the normalisation, which it may ask for
        CloseupTopExitDisambiguationSystem,

        // Turning
        RotationSetASystem,
        RotationSetAtSystem,
        RotateSignalA2ASystem,
        RotateSignalM2ASystem,
        RotateTransitionA2ASystem,
        RotateFinishA2ASystem,
        RotateManualStartSystem,
        RotateManualDiffSystem,
        RotateManualFinishSystem,
        NormalizeViewSignalSystem,

        // Moving between rooms
        MoveRoomDisambiguationSystem,
        MoveRoomSignalA2ASystem,
        MoveRoomSignalC2ASystem,
        MoveRoomTransitionA2ASystem,
        MoveRoomFinishA2ASystem,

        // Entering and leaving close-ups
        CloseupSignalA2CSystem,
        CloseupSignalAtr2CSystem,
        BackSignalDisambiguationSystem,
        CloseupExitSignalSystem,

        // Inspection
        InspectItemSignalSystem,
        InspectItemZoomSignalSystem,
        InspectItemZoomExitSignalSystem,
        InspectItemEnterTransitionSystem,
        InspectItemPreMoveEnterTransitionSystem,
        InspectItemExitTransitionSystem,
        InspectItemPostMoveExitTransitionSystem,
        InspectItemZoomTransitionSystem,
        InspectItemEnterFinishSystem,
        InspectItemZoomFinishSystem,
        InspectItemControlSystem,
        InspectItemExitSignalSystem,
        InspectItemExitFinishSystem,
        InspectItemResetSignalSystem,
        InspectItemResetTransitionSystem,
        InspectItemResetFinishSystem,

        // Camera shake
        CameraShakeSignalSystem,
        CameraShakeStopSignalSystem,
        CameraShakeProcessSystem,

        // The flight of a close-up
        CloseupTransitionSystem,
        CloseupFinishA2CSystem,

        // The walls and the camera
        AroundRoomApplySystem,
        AroundManualRoomApplySystem,
        AroundTransitionToPlacementSystem,
        PlacementApplySystem,

        // What follows the reports; the back button does not see those of the item display
        BackButtonRequestSystem,
        ItemZoom3dTriggerSystem,
        TriggerLevelSystem,
        HintCloseupUpdateSystem,

        // The inventory bar
        InventoryOnBeginDragSystem,
        InventoryOnEndDragSystem,
        InventoryOnItemClickSystem,
        InventoryOnShowHideSystem,
        InventoryOnDragSystem,
        InventoryUseItemSystem,
        InventoryRemoveItemSystem,
        InventoryAddItemSystem,
        InventoryDragReturnSystem,
        InventoryUpdateSystem,
        InventoryOnDeselectSystem,
        InventoryOnSelectionChange,
        InventoryOnHighlightSystem,
        InventoryHighlightSystem,

        // Out of the world
        ViewTransitionReportSystem,
        SetActiveInputSystem,
        GameStatusUpdateSystem,

        DelOnFrameSystem,
        Engine::DeleteHereSystem<InventoryHighlightChanged>
    >();
    // clang-format on
}

}

void ViewEcsBehaviour::Construct(Engine::EntityWorld& viewWorld, OstrelScript::Services::InitService& initService,
                                 SharedData& shared) {
    world = &viewWorld;
    sharedData = &shared;
    initService.Register(*this);
}

void ViewEcsBehaviour::PreInit() {
    AddSystems(systems.emplace(*world, *sharedData));
}

void ViewEcsBehaviour::OnUpdate() {
    if (systems)
        systems->Run();
}

void ViewEcsBehaviour::OnDestroy() {
    systems.reset();
    if (world)
        world->Clear();
}

}
