#pragma once

#include "Engine/Tasks/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

class Object;

/// Runs routines, in the order in which they were started. A routine ends with its owner, and an exception that leaves
/// it is logged against the owner. One that is stopped while it executes goes on to its next wait.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time);
    ~RoutineRunner();

    /// Runs the routine to its first wait.
    RoutineId Start(Routine routine, const Object& owner);
    void Stop(RoutineId id);
    void StopAll(const Object& owner);
    bool IsRunning(RoutineId id) const;

    /// Once a frame: resumes the routines whose wait is over.
    void Step();

private:
    struct Entry;

    void Advance(Entry& entry, bool starting);
    Entry* Find(RoutineId id) const;

    const Time& time;
    /// Sorted by id. Stopped entries stay until the end of a step, so that indices hold while routines run.
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t lastId = 0;
};

}
