/*
 * Checks the view system as a whole: no allocations at rest, no harm from a listener that throws,
 * and sound state under random requests. The random test lets a Monkey act before each frame and
 * checks after it that there is one current view, at rest or in a reported transition. After each
 * seed it lets go, backs out to the room, and saves and loads on the way.
 */
#include "Engine/Core/Random.h"
#include "OstrelScript/CameraView/ICameraShaker.h"
#include "OstrelScript/Instructions/View/ViewRequests.h"
#include "OstrelScript/Overrides/IOverridesManager.h"
#include "ViewWorld.h"
#include "ZView/Inspection/InspectComponents.h"
#include "ZView/World/TransitionInfo.h"
#include "support/AllocationCounter.h"

using namespace Testing;
using namespace testing;
using namespace OstrelScript::CameraView;
using OstrelScript::Overrides::IOverridesManager;

namespace {

TEST(ViewWorld, AllocatesNothingAtRest) {
    ViewWorld world;
    // Fills the bar with a key and two leaves, so that rest is measured with items on show.
    for (const auto* item : {&world.Key(), &world.Leaf(), &world.Leaf()})
        world.Bar().AddItemInstant(*item);
    for (const char* closeup : {"Cabinet", "Casket"}) {
        // Lets what the previous step set off run out, so that the counter sees frames at rest
        // only. The first pass measures the room, the second the Cabinet.
        world.StepSeconds(1);
        const AllocationCounter allocations;
        world.Step(10);
        EXPECT_EQ(allocations.Count(), 0u);
        world.Enter({closeup});
    }
}

TEST(ViewWorld, ASystemThatThrowsIsLoggedOnceAndHoldsUpNothing) {
    ViewWorld world;
    const auto failing =
        world.Status().OnRotationFinished.Subscribe([](int) { throw Engine::Error("broken listener"); });
    world.View().RotateLeft();
    world.StepSeconds(1);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("broken listener")));
    // The tags of the frame in which the listener threw were still cleared away, so the systems
    // after it did run.
    EXPECT_EQ(world.Count<ZView::OneFrameTag>(), 0u);
    world.ExpectRoomView("Study", 1);
}

/// Fires requests and touches at the level, several in a frame at times, whether or not they make sense.
class Monkey {
public:
    // The seed makes the monkey's choices repeatable; SCOPED_TRACE names it on failure.
    Monkey(ViewWorld& world, int seed) : world(world) { random.Seed(seed); }

    void Act() {
        // Draws again after each action, so a frame has none in 85 of 100 cases and two or more in
        // about 2.
        while (random.Value() < 0.15f)
            actions[random.Range(0, static_cast<int>(actions.size()))]();
        if (isTouching && Flip())
            Devices().FeedMove(finger += Engine::Vector2(random.Range(-70.0f, 70.0f), random.Range(-20.0f, 20.0f)));
    }

    /// Lifts the finger, and gives the player back the controls.
    void LetGo() {
        // Touch toggles, so calling it with the finger down lifts it. The overrides must go as
        // well, or they could keep the later Back presses from getting through.
        if (isTouching)
            Touch();
        for (; overrides > 0; --overrides)
            world.Resolve<IOverridesManager>().Pop();
    }

private:
    bool Flip() { return random.Value() < 0.5f; }
    const char* Pick(std::initializer_list<const char*> names) {
        // Range leaves out its upper bound for integers, which makes the size a valid limit here
        // and SetView's range below run from -5 to 5.
        return names.begin()[random.Range(0, static_cast<int>(names.size()))];
    }
    Engine::InputDevices& Devices() { return world.Resolve<Engine::InputDevices>(); }

    void Touch() {
        // exchange flips the flag and returns its old value, so this branch is the release of a
        // finger that was down.
        if (std::exchange(isTouching, !isTouching)) {
            // Half of the drags end on the chest, which random movement would seldom hit, so that
            // using an item gets its share.
            if (world.Bar().IsDragging() && Flip())
                Devices().FeedMove(finger = world.hand.CenterOf("Chest"));
            return Devices().FeedRelease(finger);
        }
        // Half of the presses aim at something that may react, the rest land at random on the
        // screen. Cell0 is listed twice to double its chance.
        finger = Flip() ? world.hand.CenterOf(Pick({"Cabinet", "Casket", "StudyDoor", "PantryDoor", "Barrel", "Arrow",
                                                    "Book", "Seal", "Leaves", "Cell0", "Cell0", "Cell1"}))
                        : Engine::Vector2(random.Range(0.0f, 1080.0f), random.Range(0.0f, 1920.0f));
        Devices().FeedPress(finger);
    }

    void Inspect() {
        // One draw for the whole chain, so the shares are 30, 30, 20 and 20 percent; a new draw at
        // each step would shift them.
        const float choice = random.Value();
        if (choice < 0.3f)
            world.InspectBook();
        else if (choice < 0.6f)
            view.InspectItemZoom({.distance = 1, .onBackExitInspect = Flip()});
        else if (choice < 0.8f)
            view.ExitInspectItemZoom();
        else
            view.ExitInspectItem();
    }

    void ChangeItems() {
        // Does not ask whether the item is held: removing a missing one and adding one twice are
        // part of the test.
        const auto& item = Flip() ? world.Key() : world.Leaf();
        if (Flip())
            world.Bar().RemoveItem(item, Flip());
        else
            Flip() ? world.Bar().AddItemInstant(item) : world.Bar().AddItem(item, world.Object("Key").GetTransform());
    }

    void UseDisplay() {
        if (world.Bar().IsOpen() && Flip())
            Flip() ? world.Display().Zoom({.distance = 1, .duration = 0.2f}) : world.Display().GoBack();
        else
            random.Value() < 0.3f ? world.Bar().SelectItem(world.Key()) : world.Bar().Deselect();
    }

    void Override() {
        auto& manager = world.Resolve<IOverridesManager>();
        // Pushes only when nothing is pushed, so there is at most one override at a time and each
        // gets its Pop.
        if (overrides > 0) {
            manager.Pop();
            --overrides;
        } else {
            manager.Push({.inventory = Flip(), .input = Flip(), .backButton = Flip()});
            ++overrides;
        }
    }

    ViewWorld& world;
    // Initialized from the member above, so world has to stay declared before it.
    IViewStateMachine& view = world.View();
    Engine::Random random;
    Engine::Vector2 finger;
    bool isTouching = false;
    int overrides = 0;

    // An entry that is repeated is drawn more often: touches make up 3 of the 18. The lambdas
    // capture this, so a copy of a Monkey would act through the original.
    const std::vector<std::function<void()>> actions{
        [this] { Touch(); },
        [this] { Touch(); },
        [this] { Touch(); },
        [this] { Override(); },
        [this] { Inspect(); },
        [this] { Inspect(); },
        [this] { ChangeItems(); },
        [this] { UseDisplay(); },
        [this] { Flip() ? view.RotateLeft() : view.RotateNextFrame(Flip()); },
        [this] { view.SetView(random.Range(-5, 6)); },
        [this] { view.CloseUp(world.Closeup(Pick({"Cabinet", "Casket", "Barrel"}))); },
        [this] { view.CloseUp(world.Closeup(Pick({"Cabinet", "Casket", "Barrel"}))); },
        [this] { Flip() ? view.Exit() : view.ExitCloseUp(); },
        [this] { view.ExitAllCloseUps(random.Value() < 0.2f, Flip(), static_cast<Direction>(random.Range(0, 4))); },
        [this] { world.RequestMove(Pick({"Study", "Pantry"})); },
        [this] {
            // Does nothing half of the time, as normalizing tidies up the very states the other
            // actions build.
            if (Flip())
                view.NormalizeView(static_cast<ViewDirection>(random.Range(0, 16)),
                                   &world.Get<OstrelScript::Room>(Pick({"Study", "Pantry"})));
        },
        [this] { world.Resolve<ICameraShaker>().Hit(0.1f, 0.5f, 0.2f); },
        [this] { world.Resolve<Engine::Time>().SetTimeScale(Flip() ? 1.0f : random.Range(1.0f, 40.0f)); },
    };
};

TEST(ViewWorld, SurvivesRandomRequestsAndTouches) {
    ViewWorld world;
    // The world is shared, so each seed starts from what the one before left behind, and a failing
    // seed may pass when run alone. The loop stops at the first failure, since later seeds would
    // build on a broken state.
    for (int seed = 1; seed <= 60 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Monkey monkey(world, seed);
        for (int frame = 0; frame < 200; ++frame) {
            monkey.Act();
            world.Step();
            ASSERT_EQ(world.Count<ZView::CurrentViewTag>(), 1u) << frame;
            // At rest the current view is itself a level of the view stack; otherwise a move must
            // be under way, and both the events and the reporter must say so.
            const bool isAtRest = world.Count<ZView::CurrentViewTag, ZView::Level>() == 1;
            ASSERT_TRUE(isAtRest || (world.isBusy && world.Reporter().IsTransitioning())) << frame;
        }

        monkey.LetGo();
        // Replaces whatever scale the monkey left, so that the waits below mean the same for each
        // seed.
        world.Resolve<Engine::Time>().SetTimeScale(5);
        world.StepSeconds(0.8f);
        ASSERT_FALSE(world.Bar().IsDragging());
        // Going back leaves the display, an inspection, their zooms and any close-ups that were entered later.
        for (int presses = 0; world.Bar().IsOpen() || world.Count<ZView::InspectItemView>() > 0; ++presses) {
            // Allows seven presses and fails at the need for an eighth, so a Back that does
            // nothing cannot loop forever.
            ASSERT_LT(presses, 7);
            world.hand.Back();
            world.StepSeconds(0.8f);
        }
        ASSERT_FALSE(world.isBusy || world.Reporter().IsTransitioning()) << world.Reporter().ToString();

        // Whatever came of it can be saved, continued and backed out of.
        world.Restore(world.Snapshot());
        // Each Back must leave exactly one close-up. The check for failures ends the loop if one
        // of them leaves none.
        while (world.Count<ZView::CloseupView>() > 0 && !HasFailure()) {
            const std::size_t depth = world.Count<ZView::CloseupView>();
            world.hand.Back();
            world.Settle();
            EXPECT_EQ(world.Count<ZView::CloseupView>(), depth - 1);
        }
        // Which room and view came out is up to chance, so they are read from the level; what is
        // tested is that camera, walls and status agree on them.
        world.ExpectRoomView(world.Object("Study").IsActiveSelf() ? "Study" : "Pantry", world.Status().currentView);
    }
}

}
