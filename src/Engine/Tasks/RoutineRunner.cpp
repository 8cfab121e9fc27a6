/*
 * Drives routines from the frame loop. An entry joins a routine with its owner's lifetime and the
 * run state that its nested frames share. `Start` appends it and runs it to its first wait; `Step`
 * then checks that wait and resumes the innermost frame. A routine may be stopped from inside
 * either call, so stopping leaves the entry in the list, and `Step` erases it last.
 */
#include "Engine/Tasks/RoutineRunner.h"

#include "Engine/Tasks/Task.h"

#include <algorithm>

namespace Engine {

struct RoutineRunner::Entry {
    bool IsRunning() const { return !run.stopped && lifetime->alive; }

    void Stop() {
        run.stopped = true;
        // A frame must not be destroyed while it executes; `Advance` calls `Stop` again once
        // control is back.
        if (executing)
            return;
        run.wait = {};
        // The member is empty before the locals of the routine are destroyed, so a `Stop` that
        // they call finds nothing to destroy twice.
        const Routine ended = std::move(routine);
    }

    RoutineId id;
    const Object* owner;
    std::shared_ptr<const Lifetime> lifetime;
    Detail::RoutineRun run;
    Routine routine;
    bool executing = false;
};

RoutineRunner::RoutineRunner(const Time& time) : time(time) {}

RoutineRunner::~RoutineRunner() {
    // The locals of a routine may call back as they are destroyed, so the list must still be whole.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i]->Stop();
}

RoutineId RoutineRunner::Start(Routine routine, const Object& owner) {
    const RoutineId id{++lastId};
    if (const Routine::Frame frame = routine.frame) {
        Entry& entry =
            *entries.emplace_back(new Entry{id, &owner, owner.GetLifetime(), {time, frame}, std::move(routine)});
        frame.promise().run = &entry.run;
        Advance(entry, true);
    }
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    if (Entry* entry = Find(id))
        entry->Stop();
}

void RoutineRunner::StopAll(const Object& owner) {
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (entries[i]->owner == &owner)
            entries[i]->Stop();
    }
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    const Entry* entry = Find(id);
    return entry && entry->IsRunning();
}

void RoutineRunner::Step() {
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        Entry& entry = *entries[i];
        if (entry.executing)
            continue;
        if (entry.IsRunning())
            Advance(entry, false);
        else
            entry.Stop();
    }
    std::erase_if(entries, [](const auto& entry) { return !entry->routine.frame; });
}

void RoutineRunner::Advance(Entry& entry, bool starting) {
    std::exception_ptr failure;
    entry.executing = true;
    try {
        // The wait is checked before `IsRunning`, as a condition on an abandoned task stops the
        // run.
        if ((starting || entry.run.wait.IsOver(time)) && entry.IsRunning()) {
            entry.run.current.resume();
            // When a stopped routine ends early, the failure is still with the innermost frame.
            failure = Routine::Frame::from_address(entry.run.current.address()).promise().failure;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    entry.executing = false;

    if (failure)
        Detail::LogFailure(failure, entry.lifetime->alive ? entry.owner : nullptr);
    if (failure || !entry.IsRunning() || entry.routine.frame.done())
        entry.Stop();
}

RoutineRunner::Entry* RoutineRunner::Find(RoutineId id) const {
    // Finds the first id not below the wanted one, which may be another: with 3 and 5 left, 4
    // finds 5 and gives null.
    const auto found = std::ranges::lower_bound(entries, id.value, {}, [](const auto& e) { return e->id.value; });
    return found != entries.end() && (*found)->id == id ? found->get() : nullptr;
}

}
