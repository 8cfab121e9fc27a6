/*
 * Hands eight existing objects around as one argument and owns none of them, so each must outlive
 * the context and its copies.
 */
#pragma once

namespace Engine {
class Scene;
}

namespace OstrelScript::CameraView {
class IViewStateMachine;
}

namespace OstrelScript::Inventory {
class IInventorySubset;
class Item3dDisplay;
struct Scene3dItemList;
}

namespace OstrelScript::SceneGuid {
class IGuidRepository;
}

namespace OstrelScript::Services {
class IBackButtonService;
}

namespace OstrelScript::UI {
class DialogBehavior;
}

namespace OstrelScript::PlayRecorder {

/// The objects of a level that recording and replay act on.
struct RecordContext {
    // All the arguments are needed at once, since a reference can be neither null nor bound later.
    // The reference members also rule out assignment: a copy refers to the same objects, and
    // pointing at others takes a new context.
    RecordContext(SceneGuid::IGuidRepository& guids, Inventory::IInventorySubset& inventory,
                  Services::IBackButtonService& back, UI::DialogBehavior& dialog, CameraView::IViewStateMachine& view,
                  Inventory::Item3dDisplay& display, const Inventory::Scene3dItemList& items, Engine::Scene& level)
        : guidRepository(guids),
          inventorySubset(inventory),
          backButtonService(back),
          dialogBehavior(dialog),
          viewStateMachine(view),
          item3dDisplay(display),
          itemList(items),
          scene(level) {}

    SceneGuid::IGuidRepository& guidRepository;
    Inventory::IInventorySubset& inventorySubset;
    Services::IBackButtonService& backButtonService;
    UI::DialogBehavior& dialogBehavior;
    CameraView::IViewStateMachine& viewStateMachine;
    Inventory::Item3dDisplay& item3dDisplay;
    // Const, so the list can only be read through the context, unlike its neighbours.
    const Inventory::Scene3dItemList& itemList;
    Engine::Scene& scene;
};

}
