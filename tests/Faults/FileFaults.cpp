/*
 * Runs each FileFaultTest under four faults: a failing operation or a crash, each with either the
 * synced or the latest file names surviving the power cut.
 */
#include "Faults/FileFaults.h"

namespace Testing {

INSTANTIATE_TEST_SUITE_P(
    , FileFaultTest,
    testing::Values(FileFault{"Failure", &MemoryFileSystem::FailAfter, MemoryFileSystem::Names::Synced},
                    FileFault{"FailureKeepingNames", &MemoryFileSystem::FailAfter, MemoryFileSystem::Names::Latest},
                    FileFault{"Crash", &MemoryFileSystem::CrashAfter, MemoryFileSystem::Names::Synced},
                    FileFault{"CrashKeepingNames", &MemoryFileSystem::CrashAfter, MemoryFileSystem::Names::Latest}),
    [](const auto& info) { return info.param.name; });

}
