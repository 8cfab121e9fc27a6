/*
 * Runs an inspection as a chain of small systems, each picked by the components it filters on.
 * Signals ask for a step, transition entities stand for a motion while it lasts, and finish
 * systems filter for its end. InspectMoveTag and InspectFinishTag split the enter and exit
 * transitions into phases, so the tags on a transition decide which system sees it. The fields
 * here are filters, helpers and references, so the systems share their progress through the
 * world's entities and the one inspector.
 */
#pragma once

#include "ZView/Input/GameInput.h"
#include "ZView/Inspection/Inspections.h"
#include "ZView/Inventory/InventoryComponents.h"
#include "ZView/World/ViewSystem.h"

// There is at most one inspection, with at most one zoom and one transition.
namespace ZView {

// Base of the inspection systems. Its initializers read world and shared, which the ViewSystem
// base has ready before they run.
class InspectSystem : public ViewSystem {
public:
    using ViewSystem::ViewSystem;

protected:
    /// Puts the object there, and notes that in the transition.
    template <class Transition>
    void Move(Transition& transition, const Vector3& position, const Quaternion& rotation);

    ItemInspectorBehaviour& inspector = shared.itemInspectorBehaviour;
    Inspections inspections{world};
    Filter<InspectItemView> held{world};
    Filter<InspectItemZoomView> zoomed{world};
    Filter<InspectItemZoomTransition> zooming{world};
    // Both components must sit on one entity, so a Level without CurrentViewTag does not match.
    Filter<Level, CurrentViewTag> currentView{world};
};

class InspectItemSignalSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    Filter<InspectItemSignal> signals{world};
};

class InspectItemZoomSignalSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    Filter<InspectItemZoomSignal> signals{world};
};

class InspectItemZoomExitSignalSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    Filter<InspectItemZoomExitSignal> signals{world};
};

class InspectItemEnterTransitionSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    // A transition with InspectMoveTag is left to InspectItemPreMoveEnterTransitionSystem; the two
    // filters never match the same entity at once.
    Filter<InspectItemEnterTransition> entering{world, Engine::Without<InspectMoveTag>{}};
};

class InspectItemPreMoveEnterTransitionSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    Filter<InspectItemEnterTransition, InspectMoveTag> entering{world};
};

class InspectItemExitTransitionSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    // Three filters share the exit without overlap: a transition with neither tag matches here,
    // one with InspectMoveTag alone matches the post-move system, and one with InspectFinishTag
    // matches InspectItemExitFinishSystem, whether or not InspectMoveTag is there too.
    Filter<InspectItemExitTransition> exiting{world, Engine::Without<InspectFinishTag, InspectMoveTag>{}};
};

class InspectItemPostMoveExitTransitionSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    Filter<InspectItemExitTransition, InspectMoveTag> exiting{world, Engine::Without<InspectFinishTag>{}};
};

// Needs no filter of its own, as the base already has one for zoom transitions.
class InspectItemZoomTransitionSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;
};

class InspectItemEnterFinishSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    // The same condition as in InspectItemEnterTransitionSystem, so an entry does not come up for
    // finishing while it is still tagged as a pre-move.
    Filter<InspectItemEnterTransition> entering{world, Engine::Without<InspectMoveTag>{}};
};

class InspectItemZoomFinishSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;
};

/// Turns the held object with the finger.
class InspectItemControlSystem final : public InspectSystem {
public:
    InspectItemControlSystem(Engine::EntityWorld& world, SharedData& shared);
    void Run() override;

private:
    Porvan::Input::GameInput input{shared.inputDevices};
    // An inspection without ItemControlEnabled does not match, so adding or removing that
    // component switches turning on or off.
    Filter<InspectItemView, ItemControlEnabled> turnable{world};
    /// The bar only learns of these later in the run.
    Filter<Inventory::InventoryOnBeginDrag> iconDrags{world};
};

class InspectItemExitSignalSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    Filter<InspectItemExitSignal> signals{world};
    // Matches entries with and without InspectMoveTag, so an exit signal can be weighed against an
    // entry in either phase.
    Filter<InspectItemEnterTransition> entering{world};
};

class InspectItemExitFinishSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    Filter<InspectItemExitTransition, InspectFinishTag> finished{world};
};

class InspectItemResetSignalSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    // Made by ItemInspectorBehaviour::ResetRotation.
    Filter<InspectResetRotationSignal> signals{world};
};

class InspectItemResetTransitionSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    Filter<InspectResetRotationTransition> resetting{world};
};

class InspectItemResetFinishSystem final : public InspectSystem {
public:
    using InspectSystem::InspectSystem;
    void Run() override;

private:
    // The same entities as in InspectItemResetTransitionSystem: no tag tells a running reset from
    // a finished one, so both systems see it for as long as its component exists.
    Filter<InspectResetRotationTransition> resetting{world};
};

}
