#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class RoutineRunner;

/// Makes the per-frame callbacks of all scenes, in the order in which the components were enabled, and frees what was
/// destroyed.
class ComponentLoop {
public:
    ComponentLoop(const Time& time, RoutineRunner& routines) : time(time), routines(routines) {}

    void Enlist(Component& component);
    void Delist(Component& component);
    void DestroyLater(Object& objectOrComponent);
    /// Keeps an ended object's memory until `RunDestruction`, because a callback of it may still be running.
    void FreeLater(std::unique_ptr<Object> ended);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();
    static void RunPause(const Scene& scene, bool paused);

    const Time& time;
    RoutineRunner& routines;

private:
    /// A list whose members know their slot, so that leaving it is quick and safe while it is walked.
    struct List {
        void Add(Component& component);
        void Remove(Component& component);
        void Run(void (Component::*callback)());

        std::size_t Component::State::* slot;
        bool Component::State::* isWanted;
        std::vector<Component*> members;
        bool hasGaps = false;
    };

    std::vector<Handle<Component>> starting;
    List updates{&Component::State::updateSlot, &Component::State::hasUpdate};
    List lateUpdates{&Component::State::lateUpdateSlot, &Component::State::hasLateUpdate};
    std::vector<Handle<Object>> doomed;
    std::vector<std::unique_ptr<Object>> ended;
};

}
