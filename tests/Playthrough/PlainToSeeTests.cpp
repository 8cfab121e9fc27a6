/*
 * Checks in screen coordinates, or by the text shown, that a player can notice what matters: a
 * lifted piece, a remark, the line that explains a puzzle, a caption next to a pointing hand. The
 * tests replay walks up to a named hint and then touch or watch an object there. Colliders are
 * projected through a camera and interface boxes are read from their canvas, so that both end up
 * as rectangles that can be compared. The tables in the tests name steps and objects by their
 * text, and have to be kept in line with the walks and scenes.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RenderWorld.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"
#include "support/Hints.h"
#include "support/Walk.h"

namespace {

using namespace Testing;
using Engine::Rect;
using Engine::Vector2;

/// Plays the walk up to the step whose hint is `hint`, and returns the acts after that.
std::vector<Act> PlayUntil(Game& game, const Walk& walk, std::string_view hint) {
    game.PlayLevel(walk.scene);
    ReadOn(game);
    for (std::size_t i = 0; i < walk.steps.size(); ++i) {
        // The matching step is not performed; its own acts come first in what is returned. With a
        // match at index 2 of 4, steps 0 and 1 are played and the acts of 2 and 3 are returned.
        if (walk.steps[i].hint == hint) {
            std::vector<Act> rest;
            for (std::size_t j = i; j < walk.steps.size(); ++j)
                rest.insert(rest.end(), walk.steps[j].acts.begin(), walk.steps[j].acts.end());
            return rest;
        }
        for (const Act& act : walk.steps[i].acts)
            Perform(game, act);
    }
    // A hint that the walk does not have is an error and not an empty result, so a renamed step
    // cannot go unnoticed.
    throw Engine::Error(fmt::format("{} has no step {}", walk.scene, hint));
}

/// The box of a collider as the camera on top sees it.
Rect OnScreen(Game& game, const Engine::Collider& collider) {
    const auto cameras = game.Resolve<Engine::RenderWorld>().cameras.All();
    // The camera with the greatest depth is taken as the one on top. There must be at least one,
    // because max has no answer for an empty range.
    const Engine::Camera* camera =
        std::ranges::max(cameras, {}, [](const Engine::Camera* each) { return each->depth; });
    const Engine::Bounds box = collider.LocalBounds();
    // Starts inside out, with the largest value as minimum and the lowest as maximum, so that the
    // first corner replaces both.
    Rect extent{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the number choose the side on each axis. Corner 5 is 101 in
        // binary, so x and z take +0.5 and y takes -0.5: a box of size 2 around the origin gives
        // (1, -1, 1).
        const Engine::Vector3 local =
            box.Center() + box.Size() * Engine::Vector3((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                                        (corner & 4) ? 0.5f : -0.5f);
        // The corners are moved to world space first and then projected one by one, since a turned
        // box or a slanted view can make any of them the outermost.
        const Vector2 point(camera->WorldToScreenPoint(collider.Owner().GetTransform().TransformPoint(local)));
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    }
    return extent;
}

// A swapper puzzle to check: the walk that leads to it, the hint of the step at which it is
// played, and the piece to tap. The piece needs a child named "Lift", whose movement is measured.
struct Lifted {
    std::function<Walk()> walk;
    std::string hint;
    std::string piece;
};

// A piece lifted towards a camera that looks straight at its board hardly moves on screen; a lift must show.
TEST(Swapper, EveryShippedOneLiftsTheSelectedPiecePlainlyApartFromTheRest) {
    const std::vector<Lifted> swappers = {{Walks::Workshop, "sortGears", "FlameGear"},
                                          {Walks::Glasshouse, "sortPots", "GoldPot"}};
    // Keeps the table complete: each walked level must hold as many swappers as the table lists
    // for it, inactive ones included. A level with none listed must have none.
    for (const Walk& walk : Walks::All()) {
        Game game;
        game.PlayLevel(walk.scene);
        const auto shipped =
            game.GetScene()
                .FindComponents<OstrelScript::Puzzle::Swapper::SwapperBehaviour>(Engine::Inactive::Include)
                .size();
        const auto listed =
            std::ranges::count_if(swappers, [&](const Lifted& lifted) { return lifted.walk().scene == walk.scene; });
        EXPECT_EQ(shipped, static_cast<std::size_t>(listed)) << walk.scene;
    }

    for (const Lifted& lifted : swappers) {
        SCOPED_TRACE(lifted.piece);
        Game game;
        PlayUntil(game, lifted.walk(), lifted.hint);
        // The size and the resting place are both taken before the tap, as the lift changes what
        // is seen on screen.
        const Rect extent = OnScreen(game, game.Get<Engine::Collider>(lifted.piece));
        const std::string lift = lifted.piece + "/Lift";
        const Vector2 resting = game.hand.CenterOf(lift);
        game.hand.Tap(lifted.piece);
        game.StepSeconds(1);
        game.Photograph("lifted");
        // A fifth of the piece's size on screen, whatever the screen: lifted straight at the camera it was a thirtieth.
        const Vector2 size = extent.max - extent.min;
        // The longer side counts: a piece seen as 100 by 60 has to move by more than 20.
        EXPECT_GT(glm::distance(game.hand.CenterOf(lift), resting), std::max(size.x, size.y) / 5);
    }
}

// An object that should answer a tap, with the hint of the step before which it is tried and the
// term of the text it should show.
struct Clue {
    std::string hint;
    /// From where the walk stands at that hint to where the object can be touched.
    std::vector<Act> approach;
    std::string object;
    std::string term;
};

// The clues must stand in the order of the walk's steps, because the test only ever plays forward.
struct CluesOfALevel {
    std::function<Walk()> walk;
    std::vector<Clue> clues;
};

/// Back out of every close-up.
void Leave(Game& game) {
    // Stops as soon as the arrow is out of reach, and after three steps at the latest, so an arrow
    // that stays cannot hold up the test forever.
    for (int steps = 0; steps < 3 && game.hand.CanReach("BackArrow/Arrow"); ++steps)
        Perform(game, Walks::StepBack());
}

/// The box of the floating remark, or else of the monolog; none while neither is shown.
const Engine::SceneObject* Saying(Game& game) {
    // The order decides when both are shown: the floating remark is found first.
    for (const std::string& box : {"FloatingText/Anchor/Holder", "Monolog/Panel"}) {
        if (const auto* object = game.TryObject(box); object && object->IsActiveInHierarchy())
            return object;
    }
    return nullptr;
}

/// What the floating remark, or else the monolog, says; nothing while neither is shown.
std::string Said(Game& game) {
    if (const Engine::SceneObject* box = Saying(game)) {
        for (const Engine::SceneObject* child : box->Children()) {
            if (child->Name() == "Text")
                return child->RequireComponent<Engine::Text>().GetText();
        }
    }
    // Also the result for a box that has no direct child named "Text".
    return "";
}

// What looks as if it matters answers a tap, if only with a remark; a puzzle says in the room how it is played.
TEST(Clues, EachAnswersATapWithItsRemark) {
    // Wrapped as an Act so that it can stand in an approach beside the turns and taps.
    const Act back = Leave;
    using Walks::Tap;
    using Walks::TurnTo;
    const std::vector<CluesOfALevel> levels = {
        {Walks::Gatehouse,
         {{"findDesk", {TurnTo("FlowerPrint")}, "FlowerPrint", "gatehouse/flowerPrint"},
          {"findDesk", {TurnTo("HousePrint")}, "HousePrint", "gatehouse/housePrint"},
          {"findDesk", {TurnTo("FernPrint")}, "FernPrint", "gatehouse/fernPrint"},
          {"goIn",
           {TurnTo("ChestCorner/Chest"), Tap("ChestCorner/Chest"), Tap("Furniture/Lid")},
           "ChestCorner/Packed/Scrolls",
           "gatehouse/scrolls"}}},
        {Walks::Workshop,
         {{"takeScrewdriver", {}, "IronGear", "workshop/spares"},
          {"takeMatches", {}, "Guarantee", "workshop/safeScroll"},
          {"sortGears", {}, "FlameGear", "workshop/swapGears"},
          {"sortGears", {back, TurnTo("WallGears")}, "WallGears", "workshop/wallGears"}}},
        {Walks::MapRoom,
         {{"openDrawer", {}, "TideTables", "mapRoom/deskScroll"},
          {"openDrawer", {}, "Doodle", "mapRoom/deskSketch"},
          {"findChart", {back, TurnTo("HousePrint")}, "HousePrint", "mapRoom/housePrint"},
          {"findChart", {back, TurnTo("BayChart")}, "BayChart", "mapRoom/bayChart"},
          {"findChart", {back, TurnTo("MiniGlobe")}, "MiniGlobe", "mapRoom/miniGlobe"},
          {"lampsOff", {TurnTo("MoonPrint")}, "MoonPrint", "mapRoom/moonPrint"},
          {"lampsOff", {TurnTo("SkyRolls")}, "SkyRolls", "mapRoom/rolls"},
          {"lampsOff", {TurnTo("StarClock")}, "StarClock", "mapRoom/starClock"}}},
        {Walks::Glasshouse,
         {{"findBench", {TurnTo("EmptyCan")}, "EmptyCan", "glasshouse/wateringCan"},
          {"findBench", {TurnTo("SparePots")}, "SparePots", "glasshouse/sparePots"},
          {"takeNotebook", {}, "BenchPot", "glasshouse/benchPot"}}}};

    for (const CluesOfALevel& level : levels) {
        const Walk walk = level.walk();
        Game game;
        game.PlayLevel(walk.scene);
        ReadOn(game);
        // Lives outside the loop over the clues, so the walk goes on from clue to clue. The three
        // clues at "findDesk" share one stop, and "goIn" then plays the steps from there up to its
        // own.
        std::size_t step = 0;
        for (const Clue& clue : level.clues) {
            SCOPED_TRACE(clue.object);
            for (; step < walk.steps.size() && walk.steps[step].hint != clue.hint; ++step) {
                for (const Act& act : walk.steps[step].acts)
                    Perform(game, act);
            }
            // A hint that is missing, or that lies behind the step already reached, runs the loop
            // to the end and fails here.
            ASSERT_LT(step, walk.steps.size()) << clue.hint;
            for (const Act& act : clue.approach)
                Perform(game, act);
            game.hand.Tap(clue.object);
            game.StepSeconds(0.5f);
            game.Photograph("remark");
            EXPECT_EQ(Said(game),
                      game.Resolve<Engine::Localization>().Get(Engine::LocalizedString::FromText(clue.term)));
            // Lets this remark pass before the next clue, so that the next check does not read the
            // old text.
            game.StepSeconds(5);
            ReadOn(game);
        }
    }
}

/// A rectangle of a screen canvas, which it must be on.
Rect OnScreen(const Engine::RectTransform& rect) {
    const auto area = ScreenRectOf(rect);
    if (!area)
        throw Engine::Error(fmt::format("{} is not on a screen canvas", rect.Owner().Path()));
    return *area;
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: 0 to 10 and 10 to
// 20 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The touched piece and the measured collider are named separately because they can be different
// objects: "Compass/West" is tapped, but the box of its "Button" must stay in sight.
struct HowTo {
    std::function<Walk()> walk;
    std::string hint;
    /// The piece touched first, one that an item made where the puzzle has such, and what it has to be seen beside.
    std::string piece;
    std::string collider;
    std::string term;
};

// A puzzle says at the first touch how it is played, once, and the line leaves the piece that was touched in sight.
TEST(Puzzles, EachSaysHowItIsPlayedAtTheFirstTouchBesideWhatWasTouched) {
    const std::vector<HowTo> puzzles = {
        {Walks::Workshop, "sortGears", "Peg1", "Peg1", "workshop/swapGears"},
        {Walks::MapRoom, "openChest", "Compass/West", "Compass/West/Button", "mapRoom/howCompass"},
        {Walks::MapRoom, "joinStars", "Star0", "Star0", "mapRoom/howStars"},
        {Walks::MapRoom, "alignPlanets", "BluePlanet", "BluePlanet/Ball", "mapRoom/howOrrery"},
        {Walks::Glasshouse, "sortPots", "GoldPot", "GoldPot", "glasshouse/swapPots"}};

    for (const HowTo& puzzle : puzzles) {
        SCOPED_TRACE(puzzle.term);
        Game game;
        PlayUntil(game, puzzle.walk(), puzzle.hint);
        // Lets earlier lines pass first. The line must not be up before the touch, or finding it
        // afterwards would prove nothing.
        game.StepSeconds(6);
        ReadOn(game);
        const std::string line =
            game.Resolve<Engine::Localization>().Get(Engine::LocalizedString::FromText(puzzle.term));
        ASSERT_NE(Said(game), line) << "before the first touch";
        game.hand.Tap(puzzle.piece);
        game.StepSeconds(1);
        EXPECT_EQ(Said(game), line);
        // The line is still up while the screen changes from upright to wide, so one touch checks
        // both layouts. The two steps let the layout follow the new size before it is measured.
        for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
            game.Resolve<Engine::Screen>().Resize(size.x, size.y);
            game.Step(2);
            game.Photograph(fmt::format("howTo{}x{}", size.x, size.y));
            const Engine::SceneObject* box = Saying(game);
            ASSERT_NE(box, nullptr) << size.x << 'x' << size.y;
            const Rect panel = OnScreen(box->RequireComponent<Engine::RectTransform>());
            const Rect touched = OnScreen(game, game.Get<Engine::Collider>(puzzle.collider));
            EXPECT_FALSE(Overlap(panel, touched)) << size.x << 'x' << size.y << ": the line at " << Describe(panel)
                                                  << " hides the piece at " << Describe(touched);
        }
        // Clears the line before touching the same piece again; if it came back now, it would not
        // be said just once.
        ReadOn(game);
        game.hand.Tap(puzzle.piece);
        game.StepSeconds(1);
        EXPECT_NE(Said(game), line) << "at the second touch";
    }
}

// Multiplies the alpha of the groups on the object and on all its ancestors, as nested groups fade
// together: 0.5 inside 0.5 gives 0.25. Without a group the result is 1.
float Alpha(const Engine::SceneObject& object) {
    float alpha = 1;
    for (const Engine::SceneObject* above = &object; above; above = above->Parent()) {
        if (const auto* group = above->GetComponent<Engine::CanvasGroup>())
            alpha *= group->Alpha();
    }
    return alpha;
}

/// The tip's caption, beside its finger on the tip's screen.
const Engine::RectTransform& CaptionOf(const Engine::SceneObject& finger) {
    // The finger must have a parent, since the caption is looked for among that parent's children.
    for (const Engine::SceneObject* sibling : finger.Parent()->Children()) {
        if (sibling->Name() == "Caption")
            return sibling->RequireComponent<Engine::RectTransform>();
    }
    throw Engine::Error(finger.Path() + " has no caption beside it");
}

struct Display {
    glm::ivec2 size;
    std::string locale;

    // GoogleTest finds this by argument lookup and prints a parameter as "540x960 ru-RU" instead
    // of its raw bytes.
    friend void PrintTo(const Display& screen, std::ostream* out) {
        *out << screen.size.x << 'x' << screen.size.y << ' ' << screen.locale;
    }
};

using TutorialHand = testing::TestWithParam<Display>;

// The hand that shows a drag must not hide the words that say what to drag where.
TEST_P(TutorialHand, ItsPointingHandCoversNoCaptionThroughoutItsGesture) {
    const Walk walk = Walks::Gatehouse();
    Game game;
    // The size is set before the level is loaded, so the tutorial starts out on the screen under
    // test.
    game.Resolve<Engine::Screen>().Resize(GetParam().size.x, GetParam().size.y);
    game.PlayLevel(walk.scene);
    game.Resolve<Engine::Localization>().SelectLocale(GetParam().locale);
    ReadOn(game);

    int seen = 0;
    // Looks at each visible finger 50 times, every third frame of 150, since a finger clear of its
    // caption at the start may still cross it on the way.
    const auto watchTheHands = [&] {
        // Over one loop of the finger's path.
        for (int frame = 0; frame < 150; frame += 3) {
            game.Step(3);
            for (const auto* finger :
                 game.GetScene().FindComponents<Engine::RectTransform>(Engine::Inactive::Include)) {
                const Engine::SceneObject& object = finger->Owner();
                // A finger that is inactive or faded below 0.05 is skipped, as it hides nothing.
                if (object.Name() != "Finger" || !object.IsActiveInHierarchy() || Alpha(object) < 0.05f)
                    continue;
                ++seen;
                EXPECT_FALSE(Overlap(OnScreen(*finger), OnScreen(CaptionOf(object))))
                    << object.Path() << " at frame " << frame << ": " << Describe(OnScreen(*finger)) << " and "
                    << Describe(OnScreen(CaptionOf(object)));
            }
        }
    };
    // Watched once before the first act and then after each one, because a different hand may be
    // showing by then.
    watchTheHands();
    for (const WalkStep& step : walk.steps) {
        for (const Act& act : step.acts) {
            Perform(game, act);
            watchTheHands();
        }
    }
    // Without this the test would pass if no finger ever appeared, for instance after a rename.
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(, TutorialHand,
                         testing::Values(Display{{540, 960}, "en"}, Display{{540, 960}, "ru-RU"},
                                         Display{{1280, 720}, "en"}, Display{{1280, 720}, "ru-RU"}),
                         [](const testing::TestParamInfo<Display>& info) {
                             // Gives names such as "540x960English". The locale is spelled out
                             // because a test name may not contain the hyphen of "ru-RU".
                             return fmt::format("{}x{}{}", info.param.size.x, info.param.size.y,
                                                info.param.locale == "en" ? "English" : "Russian");
                         });

}
