#include "support/Hints.h"
#include "support/Walk.h"

namespace {

using namespace Testing;

// The level that docs/authoring.md builds from an empty file: if it stops working, so does the guide.
TEST(FirstLevel, FromTheGuideIsPlayedByTouchesWithItsHints) {
    const std::string key = "levels/gatehouse/items/key";
    Game game;
    game.PlayLevel("Shed");
    ReadOn(game);
    EXPECT_EQ(CurrentHint(game), "takeKey");
    Perform(game, Walks::Tap("Shed/North/Key"));
    EXPECT_EQ(CurrentHint(game), "openDoor");
    Perform(game, Walks::Use(key, "Shed/East/Lock"));
    EXPECT_EQ(CurrentHint(game), "");
}

}
