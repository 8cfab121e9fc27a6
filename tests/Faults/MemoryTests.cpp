#include "support/Walk.h"

#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Testing {
namespace {

std::size_t HeapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST(LevelLoads, TwoHundredLeaveTheHeapAsItWas) {
    const std::vector<Walk> walks = Walks::All();
    Game game;
    int loads = 0;
    // Each time on the same level, after every level has been played once and its assets are in memory.
    const auto heapAfter = [&](int total) {
        for (; loads < total; ++loads)
            game.PlayLevel(walks[loads % walks.size()].scene);
        game.ForgetMessages();
        return HeapInUse();
    };
    const std::size_t warm = heapAfter(static_cast<int>(walks.size()) + 1);
    const std::size_t later = heapAfter(static_cast<int>(walks.size()) * 40 + 1);
    ASSERT_EQ(loads, 201);
    EXPECT_LT(later, warm + warm / 50) << "from " << warm / 1024 << " KiB to " << later / 1024 << " KiB";
}

}
}
