/*
 * Pins down how close-up depths behave as bit flags and how single depths convert to indexes and
 * back.
 */
#include "OstrelScript/CloseupLevel.h"

#include "Engine/Core/Error.h"

#include <gtest/gtest.h>

namespace OstrelScript {
namespace {

using enum CloseupLevel;

TEST(CloseupLevel, OverlapsMeansContains) {
    EXPECT_TRUE(Overlaps(AllCloseups, CloseupZoomed));
    EXPECT_TRUE(Overlaps(NoCloseup, UNSET));
    // The order of arguments matters: one level does not contain all of them, although all of them
    // contain it.
    EXPECT_FALSE(Overlaps(CloseupLevel2, AllCloseups));
    EXPECT_FALSE(Overlaps(NoCloseup, CloseupLevel1));
}

TEST(CloseupLevel, OnlyTheSixPlainDepthsHaveIndexes) {
    for (int index = 0; index < 6; ++index) {
        EXPECT_EQ(static_cast<int>(ToCloseupIndex(index)), 1 << index);
        EXPECT_EQ(CloseupIndex(ToCloseupIndex(index)), index);
    }
    // The combined value gets index 0 instead of an error, so index 0 does not prove that the
    // depth was the first one.
    EXPECT_EQ(CloseupIndex(AllCloseups), 0);
    for (const CloseupLevel level : {UNSET, All, CloseupZoomed})
        EXPECT_THROW(CloseupIndex(level), Engine::Error);
    EXPECT_THROW(ToCloseupIndex(6), Engine::Error);
}

}
}
