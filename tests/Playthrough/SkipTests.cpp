#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/Collider.h"
#include "OstrelScript/CameraView/CloseupObject.h"
#include "OstrelScript/Hints/HintContent.h"
#include "OstrelScript/Hints/HintsBehaviour.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Triggers/BasicTriggers.h"
#include "OstrelScript/Triggers/TapTrigger.h"
#include "support/Levels.h"
#include "support/Walk.h"

#include <map>
#include <set>

namespace {

using namespace Testing;
using OstrelScript::CameraView::CloseupObject;

/// A step of the walk whose hint offers "Skip puzzle".
struct Skip {
    std::string hint;
    std::size_t step = 0;
    /// The last step of the hint, after which the hand has won the puzzle.
    std::size_t won = 0;
    /// The object of the trigger that the skip fires, which holds the puzzle.
    std::string puzzle;
};

std::vector<Skip> SkipsOf(const Walk& walk) {
    Game game;
    game.PlayLevel(walk.scene);
    std::map<std::string, std::string> puzzles;
    if (const auto* hints = game.GetScene().Scope().TryResolve<Porvan::Hints::HintsBehaviour>()) {
        for (const Porvan::Hints::SolveHint& solve : hints->content->solveHints)
            if (const Porvan::Hints::Hint* hint = hints->GetByGuid(solve.hintGuid); hint && solve.solveTrigger)
                puzzles[hint->hintName] = solve.solveTrigger->Owner().Path();
    }
    std::vector<Skip> skips;
    for (std::size_t i = 0; i < walk.steps.size(); ++i) {
        const std::string& hint = walk.steps[i].hint;
        if (const auto puzzle = puzzles.find(hint); puzzle != puzzles.end()) {
            std::size_t won = i;
            while (won + 1 < walk.steps.size() && walk.steps[won + 1].hint == hint)
                ++won;
            skips.push_back({hint, i, won, puzzle->second});
        }
    }
    return skips;
}

std::string Rounded(const Engine::Vector3& v) {
    const auto round = [](float x) { return std::round(x * 100) / 100 + 0.0f; };
    return fmt::format("({}, {}, {})", round(v.x), round(v.y), round(v.z));
}

/// The rooms, their walls and what shows in one view only, which the camera switches on and off as it goes.
std::set<const Engine::SceneObject*> TurnedWithTheView(Game& game) {
    std::set<const Engine::SceneObject*> turned;
    for (const auto* room : game.GetScene().FindComponents<OstrelScript::Room>(Engine::Inactive::Include)) {
        turned.insert(&room->Owner());
        for (const auto& wall : room->walls)
            turned.insert(wall.Get());
        for (const auto& entry : room->EnableObjectOnViewList)
            turned.insert(entry.sceneObject.Get());
    }
    return turned;
}

/// Whether the level shows it, wherever the camera is.
bool IsShownInAnyView(const Engine::SceneObject& object, const std::set<const Engine::SceneObject*>& turned) {
    for (const Engine::SceneObject* above = &object; above; above = above->Parent())
        if (!above->IsActiveSelf() && !turned.contains(above))
            return false;
    return true;
}

/// The hint, what is held, every part that shows and, for those of the puzzle, where they stand and which way they are
/// turned. Skipped before its last step, the hint leaves the rest of the room as it was: then only the corner of the
/// wall that holds the puzzle counts.
std::vector<std::string> Describe(Game& game, const Skip& skip) {
    const Engine::SceneObject& puzzle = game.Object(skip.puzzle);
    const std::set<const Engine::SceneObject*> turned = TurnedWithTheView(game);
    const Engine::SceneObject* corner = &puzzle;
    while (corner->Parent() && !turned.contains(corner->Parent()))
        corner = corner->Parent();

    std::vector<std::string> lines = DescribeLevel(game);
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("shown "); });
    for (const auto* part : game.GetScene().FindComponents<Engine::MeshRenderer>(Engine::Inactive::Include)) {
        const Engine::SceneObject& object = part->Owner();
        if (!part->IsEnabled() || !IsShownInAnyView(object, turned) ||
            (skip.step < skip.won && !object.IsSelfOrBelow(*corner)))
            continue;
        const Engine::Transform& at = object.GetTransform();
        lines.push_back(object.IsSelfOrBelow(puzzle)
                            ? fmt::format("{} at {}, up {}, forward {}", object.Path(), Rounded(at.Position()),
                                          Rounded(at.Up()), Rounded(at.Forward()))
                            : "shown " + object.Path());
    }
    std::ranges::sort(lines);
    return lines;
}

/// The close-ups whose box holds the object, the outermost first.
std::vector<std::string> CloseupsAround(Game& game, const Engine::SceneObject& object) {
    std::vector<const CloseupObject*> around;
    for (const CloseupObject* closeup : game.GetScene().FindComponents<CloseupObject>(Engine::Inactive::Include)) {
        const auto* box = closeup->Owner().GetComponent<Engine::BoxCollider>();
        const Engine::Vector3 at = closeup->GetTransform().InverseTransformPoint(object.GetTransform().Position());
        if (box && glm::all(glm::greaterThanEqual(at, box->LocalBounds().min)) &&
            glm::all(glm::lessThanEqual(at, box->LocalBounds().max)))
            around.push_back(closeup);
    }
    std::ranges::sort(around, {}, &CloseupObject::AllowedLevel);
    std::vector<std::string> paths;
    for (const CloseupObject* closeup : around)
        paths.push_back(closeup->Owner().Path());
    return paths;
}

/// Goes to the object as a player would: out of any close-up, round the room and into those that hold it.
bool Approach(Game& game, const std::string& object) {
    constexpr int DeepestCloseup = 4;
    const auto canGoBack = [&] { return IsShown(game, "BackArrow/Arrow") && game.hand.CanReach("BackArrow/Arrow"); };
    if (game.hand.CanReach(object))
        return true;
    for (int i = 0; i < DeepestCloseup && canGoBack(); ++i)
        Perform(game, Walks::StepBack());
    for (const std::string& closeup : CloseupsAround(game, game.Object(object))) {
        Perform(game, Walks::TurnTo(closeup));
        if (game.hand.CanReach(closeup))
            Perform(game, Walks::Tap(closeup));
    }
    return game.hand.CanReach(object);
}

/// Goes to each thing of the puzzle that takes taps, close-ups aside, and taps it if it can be reached. Returns a line
/// for each that could.
std::vector<std::string> TapEachPiece(Game& game, const Skip& skip) {
    const Engine::SceneObject& puzzle = game.Object(skip.puzzle);
    const std::set<const Engine::SceneObject*> turned = TurnedWithTheView(game);
    std::vector<std::string> pieces;
    for (const auto* trigger :
         puzzle.GetComponentsInChildren<OstrelScript::Triggers::TapTrigger>(Engine::Inactive::Include))
        if (IsShownInAnyView(trigger->Owner(), turned) && !trigger->Owner().GetComponent<CloseupObject>())
            pieces.push_back(trigger->Owner().Path());
    std::vector<std::string> tapped;
    for (const std::string& piece : pieces) {
        if (Approach(game, piece)) {
            Perform(game, Walks::Tap(piece));
            tapped.push_back("tapped " + piece);
        }
    }
    return tapped;
}

std::unique_ptr<Game> PlayUpTo(const Walk& walk, std::size_t step) {
    auto game = std::make_unique<Game>();
    game->PlayLevel(walk.scene);
    ReadOn(*game);
    for (std::size_t i = 0; i < step; ++i)
        for (const Act& act : walk.steps[i].acts)
            Perform(*game, act);
    return game;
}

/// Buys the current hint, or opens it again, and presses "Skip puzzle".
void SkipByHint(Game& game) {
    if (IsShown(game, "HintButton/Free")) {
        TapWhenReady(game, "HintButton/Free");
    } else {
        game.Resolve<Porvan::Energy::IEnergyManager>().ChangeCoins(1000);
        TapWhenReady(game, "HintButton/ForCoins");
    }
    TapWhenReady(game, "HintPanel/Window/Card/Solve");
    ReadOn(game);
    game.Photograph("skipped");
}

std::unique_ptr<Game> Continued(std::unique_ptr<Game> game, const Walk& walk) {
    auto next = std::make_unique<Game>(game->Quit());
    next->PlayLevel(walk.scene, true);
    ReadOn(*next);
    return next;
}

using SkippedPuzzle = testing::TestWithParam<Walk>;

// A puzzle skipped at any step of its hint stands as won by hand at the hint's last step: its pieces in their winning
// places, at rest, and deaf to taps, also once continued; and its win was played once.
TEST_P(SkippedPuzzle, LooksAndActsAsIfWonByHand) {
    const Walk& walk = GetParam();
    for (const Skip& skip : SkipsOf(walk)) {
        SCOPED_TRACE(fmt::format(R"({}, skipped at walk entry {} "{}")", skip.puzzle, skip.step, skip.hint));
        std::unique_ptr<Game> byHand = PlayUpTo(walk, skip.won + 1);
        std::unique_ptr<Game> skipped = PlayUpTo(walk, skip.step);
        SkipByHint(*skipped);
        EXPECT_THAT(Difference(Describe(*byHand, skip), Describe(*skipped, skip)), testing::IsEmpty())
            << "after the skip";

        byHand = Continued(std::move(byHand), walk);
        skipped = Continued(std::move(skipped), walk);
        skipped->Photograph("continued");
        EXPECT_THAT(Difference(Describe(*byHand, skip), Describe(*skipped, skip)), testing::IsEmpty()) << "continued";

        const std::vector<std::string> tappedByHand = TapEachPiece(*byHand, skip);
        EXPECT_EQ(TapEachPiece(*skipped, skip), tappedByHand);
        EXPECT_THAT(Difference(Describe(*byHand, skip), Describe(*skipped, skip)), testing::IsEmpty())
            << "after the taps on its pieces";
    }
}

INSTANTIATE_TEST_SUITE_P(, SkippedPuzzle, testing::ValuesIn(Walks::All()), SceneName);

}
