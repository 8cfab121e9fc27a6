#include "support/Levels.h"

namespace {

using namespace Testing;

// Each level of the carousel, whether it has a walk or not: a level needs nothing but its JSON to be checked so far.
TEST(EveryLevel, LoadsRestsAndIsContinuedAsItWasLeft) {
    for (const Level& level : ShippedCarousel().rooms)
        ExpectToRestAndContinue(level);
}

}
