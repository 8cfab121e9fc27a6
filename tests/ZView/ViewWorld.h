#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Entities/Filter.h"
#include "Engine/Graphics/Camera.h"
#include "OstrelScript/CameraView/CloseupObject.h"
#include "OstrelScript/CameraView/IViewStateMachine.h"
#include "OstrelScript/CameraView/InspectItemObject.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/Inventory/Item3dDisplay.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Services/GameStatus.h"
#include "ZView/Reporting/ViewTransitionReporter.h"
#include "ZView/World/ViewComponents.h"
#include "support/Hand.h"
#include "support/LevelWorld.h"

namespace Testing {

/// The level "TwoRooms" under its real installer: a study with the close-ups Cabinet and, inside it, Casket; and a
/// pantry that has only views 0 and 1, with the close-up Barrel. In the study a Book can be inspected, a Key and Leaves
/// picked up, and the key used on a Chest.
class ViewWorld : public LevelWorld {
public:
    /// The scripts are waiting for their taps.
    ViewWorld();

    /// Loads the level afresh, without running a frame.
    void Open(const std::string& scene = "TwoRooms", const Install& install = {});

    OstrelScript::CameraView::IViewStateMachine& View() {
        return Resolve<OstrelScript::CameraView::IViewStateMachine>();
    }
    ZView::ViewTransitionReporter& Reporter() { return Resolve<ZView::ViewTransitionReporter>(); }
    OstrelScript::Services::GameStatus& Status() { return Resolve<OstrelScript::Services::GameStatus>(); }
    Engine::Camera& Camera() { return Get<Engine::Camera>("Main Camera"); }
    OstrelScript::CameraView::CloseupObject& Closeup(std::string_view name) {
        return Get<OstrelScript::CameraView::CloseupObject>(name);
    }
    OstrelScript::Triggers::ITriggerControl& Trigger(std::string_view name) {
        return Get<OstrelScript::Triggers::ITriggerControl>(name);
    }
    OstrelScript::Inventory::IInventorySubset& Bar() { return Resolve<OstrelScript::Inventory::IInventorySubset>(); }
    OstrelScript::Inventory::Item3dDisplay& Display() { return Resolve<OstrelScript::Inventory::Item3dDisplay>(); }
    const OstrelScript::Inventory::InventoryItem& Key() { return Bar().GetItem(0); }
    const OstrelScript::Inventory::InventoryItem& Leaf() { return Bar().GetItem(1); }
    void InspectBook() { View().InspectItem(Get<OstrelScript::CameraView::InspectItemObject>("Book")); }

    /// How many entities have all these components.
    template <class... Components>
    std::size_t Count() {
        return Engine::Filter<Components...>(Resolve<Engine::EntityWorld>()).Count();
    }

    /// Steps until what was asked for has come to rest.
    void Settle();
    /// Opens those close-ups one after the other.
    void Enter(std::initializer_list<std::string_view> closeups);
    void RequestMove(std::string_view room);

    /// The view index, in [0, 4), at which the camera is turned.
    float CameraView();
    /// The active room and the initials of its walls that show: "Study NE".
    std::string Shown();
    bool IsCameraAt(std::string_view path);
    /// The camera, the walls and the game status all say that this room view is at rest, and nothing else is left.
    void ExpectRoomView(std::string_view room, int rotation);

    Hand hand{*this};
    /// As the level's snapshots see it.
    bool isBusy = false;
    std::vector<int> finishedRotations;

private:
    Engine::Subscriptions subscriptions;
};

}
