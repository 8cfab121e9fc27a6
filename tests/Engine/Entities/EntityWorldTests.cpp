/*
 * Checks that entity links, component storage and filters stay correct while entities are created,
 * changed and destroyed. The fixture gives each entity a Number, so a test can read a filter's
 * contents and order as a list of plain values. The last test runs systems in sequence to show
 * when marks disappear.
 */
#include "Engine/Core/Error.h"
#include "Engine/Entities/SystemList.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

struct Number {
    int value = 0;
};
struct Mark {};

struct EntityWorldTest : testing::Test {
    Entity Make(int value) {
        const Entity entity = world.Create();
        world.Add(entity, Number{value});
        return entity;
    }

    // The filter must include Number or match only entities made by Make, since Get throws where
    // the component is missing.
    template <class... Included>
    std::vector<int> Values(const Filter<Included...>& filter) {
        std::vector<int> values;
        for (const Entity entity : filter)
            values.push_back(world.Get<Number>(entity).value);
        return values;
    }

    EntityWorld world;
    Filter<Number> numbers{world};
};

TEST_F(EntityWorldTest, AStaleLinkNeverReachesTheEntityThatTookItsId) {
    const Entity old = Make(1);
    world.Add<Mark>(old);
    world.Destroy(old);
    const Entity reused = Make(2);
    // The checks below mean something only if the id really was reused, so a different id ends the
    // test here.
    ASSERT_EQ(reused.id, old.id);

    EXPECT_THROW(world.Get<Number>(old), Error);
    EXPECT_THROW(world.Add<Mark>(old), Error);
    EXPECT_THROW(world.Add<Number>(reused), Error);
    EXPECT_FALSE(world.Has<Mark>(reused) || world.IsAlive({}) || world.Remove<Number>(old));
    // Destroying through a stale link does nothing, so the entity that now has the id survives.
    world.Destroy(old);
    EXPECT_THAT(Values(numbers), ElementsAre(2));
}

TEST_F(EntityWorldTest, FiltersKeepCreationOrderWheneverTheyOrTheComponentsCame) {
    const Entity first = Make(1);
    const Entity second = Make(2);
    world.Destroy(first);
    const Entity third = Make(3);
    const Filter<Number, Mark> marked(world);
    world.Add<Mark>(third);
    const Filter<Number> plain(world, Without<Mark>{});
    EXPECT_THAT(Values(plain), ElementsAre(2));

    world.Add<Mark>(second);
    // The third entity was marked first, yet the second comes before it, because order follows
    // creation and not the time of marking.
    EXPECT_THAT(Values(marked), ElementsAre(2, 3));
    EXPECT_FALSE(plain.First());
    world.Remove<Mark>(third);
    EXPECT_THAT(Values(plain), ElementsAre(3));

    world.Clear();
    EXPECT_EQ(world.Count() + plain.Count() + marked.Count(), 0);
}

TEST_F(EntityWorldTest, AWalkSkipsTheDeletedAndTheNewAndKeepsReferences) {
    const Entity entities[] = {Make(1), Make(2), Make(3)};
    const Number& kept = world.Get<Number>(entities[2]);
    std::vector<int> seen;
    for (const Entity entity : numbers) {
        seen.push_back(world.Get<Number>(entity).value);
        world.Destroy(entities[0]);
        world.Destroy(entities[1]);
        // A thousand new entities over two steps make the storage grow, which would expose a
        // reference that moved.
        for (int i = 0; i < 500; ++i)
            Make(9);
    }
    // The first step destroys its own entity and the second one, so the walk goes on to the third
    // and never shows a 9.
    EXPECT_THAT(seen, ElementsAre(1, 3));
    EXPECT_EQ(&kept, &world.Get<Number>(entities[2]));
}

TEST_F(EntityWorldTest, MarksLastUntilTheirDeleteStep) {
    struct CountMarks final : ISystem {
        CountMarks(EntityWorld& world, std::vector<std::size_t>& counts) : marks(world), counts(counts) {}
        void Run() override { counts.push_back(marks.Count()); }
        Filter<Mark> marks;
        std::vector<std::size_t>& counts;
    };
    std::vector<std::size_t> counts;
    SystemList systems(world, counts);
    systems.Add<CountMarks, DeleteHereSystem<Mark>, CountMarks>();
    world.Add<Mark>(Make(1));
    world.Add<Mark>(Make(2));
    systems.Run();
    // The delete step stands between the two counters, so the first sees both marks and the second
    // none.
    EXPECT_THAT(counts, ElementsAre(2, 0));
    EXPECT_EQ(numbers.Count(), 2);
}

}
}
