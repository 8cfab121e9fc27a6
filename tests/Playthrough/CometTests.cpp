/*
 * Quits a level partway, hands what `Quit` returns to a second game, and expects the level to play
 * from its beginning.
 */
#include "support/Walk.h"

namespace {

using namespace Testing;

TEST(Comet, StartsOverWhenItWasLeftHalfWay) {
    const Walk film = Walks::Comet();
    Game first;
    first.PlayLevel(film.scene);
    first.StepSeconds(20);
    // Road must be off by now, or finding it on later would not show a restart.
    ASSERT_FALSE(first.Object("Road").IsActiveSelf());

    Game second(first.Quit());
    second.PlayLevel(film.scene, true);
    EXPECT_TRUE(second.Object("Road").IsActiveSelf());
    Play(second, film);
}

}
