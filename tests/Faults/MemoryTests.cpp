#include "support/Game.h"
#include "support/Levels.h"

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
    const std::vector<Level>& levels = ShippedCarousel().rooms;
    Game game;
    int loads = 0;
    // Each time on the same level, after every level has been played once and its assets are in memory.
    const auto heapAfter = [&](int total) {
        for (; loads < total; ++loads)
            game.PlayLevel(levels[static_cast<std::size_t>(loads) % levels.size()].scene);
        game.ForgetMessages();
        return HeapInUse();
    };
    const int count = static_cast<int>(levels.size());
    const std::size_t warm = heapAfter(count + 1);
    // At least two hundred loads, in whole rounds.
    const std::size_t later = heapAfter((200 + count - 1) / count * count + 1);
    EXPECT_LT(later, warm + warm / 50) << "from " << warm / 1024 << " KiB to " << later / 1024 << " KiB";
}

}
}
