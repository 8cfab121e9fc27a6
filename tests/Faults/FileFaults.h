#pragma once

#include "support/MemoryFileSystem.h"
#include "support/TestWorld.h"

#include <fmt/format.h>

namespace Testing {

struct FileFault {
    const char* name;
    void (MemoryFileSystem::*plan)(int);
    MemoryFileSystem::Names surviving;
};

/// Runs `play` once for each file operation that it makes after `Plan`, with the fault at that operation: a failure
/// or a crash, after which the names of files outlast the power cut or not.
class FileFaultTest : public testing::TestWithParam<FileFault> {
protected:
    void AtEachOperation(const std::function<bool()>& play) {
        for (operation = 0;; ++operation) {
            SCOPED_TRACE(fmt::format("at operation {}", operation));
            if (!play() || HasFailure())
                break;
        }
        EXPECT_GE(operation, 4) << "hardly anything reached the disk";
    }

    void Plan(MemoryFileSystem& disk) const { (disk.*GetParam().plan)(operation); }

    /// Ends the run and cuts the power. True when the fault has struck.
    bool End(TestWorld& world) const {
        world.Shutdown();
        world.TakeErrors();
        const bool hasStruck = world.Disk().FaultHappened();
        world.Disk().Restart(GetParam().surviving);
        return hasStruck;
    }

    int operation = 0;
};

}
