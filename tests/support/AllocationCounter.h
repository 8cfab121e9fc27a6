#pragma once

#include <cstddef>

namespace Testing {

/// Counts the heap allocations that this thread makes from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t Count() const;

private:
    std::size_t start;
};

}
