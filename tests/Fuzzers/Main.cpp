// One fuzzer of tests/Faults/Fuzz, chosen by FERNWAY_FUZZ_TARGET when it is built.

#include "Faults/Fuzz/Targets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

Testing::Fuzz::Target* target = nullptr;

}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const auto& kind : Testing::Fuzz::Kinds()) {
        // The target is released from its owner on purpose of reuse: it serves all inputs and
        // lives until the process ends. Without a matching name the pointer stays null.
        if (std::strcmp(kind.name, FERNWAY_FUZZ_TARGET) == 0)
            target = kind.make().release();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        target->Run({reinterpret_cast<const char*>(data), size});
    } catch (const Testing::Fuzz::Broken& broken) {
        std::fprintf(stderr, "The game broke: %s\n", broken.what());
        // The fuzzer notices a crash, not a caught exception, so aborting makes it keep this input
        // as a finding.
        std::abort();
    }
    return 0;
}
