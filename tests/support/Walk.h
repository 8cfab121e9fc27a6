#pragma once

#include "support/Game.h"

#include <gtest/gtest.h>
#include <optional>

namespace Testing {

/// One thing that a player does. The level comes to rest after it, so a save can be taken there.
using Act = std::function<void(Game&)>;

struct WalkStep {
    /// The hint that is current before the first act; empty not to ask.
    std::string hint;
    std::vector<Act> acts;
    /// For acts that a player may leave out and still finish the level: the later step whose deed makes them moot.
    std::string passedBy;
};

/// The way through a level by touches, with every card and achievement. Its last act finishes the level.
struct Walk {
    std::string scene;
    std::vector<WalkStep> steps;
    /// What it earns besides the achievements for its cards.
    std::vector<std::string> achievements;

    std::vector<Act> Acts() const;

    friend void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.scene; }
};

namespace Walks {

/// A step that a player may leave out, whose hint goes once the later step `passedBy` is done.
inline WalkStep MayBeLeftOut(WalkStep step, std::string passedBy) {
    step.passedBy = std::move(passedBy);
    return step;
}

Walk Gatehouse();
Walk Workshop();
Walk MapRoom();
Walk Comet();
Walk Glasshouse();

/// Every walk that is written, whether or not a level of the carousel has its scene.
std::vector<Walk> Written();
/// Those of the game's levels that have one, in the order of the carousel.
std::vector<Walk> All();
/// Those of `All` whose levels leave a save, which all but the films do.
std::vector<Walk> OfSavedLevels();
/// The walk of the level of that scene, if it has one.
std::optional<Walk> Find(std::string_view scene);

// Objects are named as for `TestWorld::Object`, and items by their asset path.
Act Tap(std::string object);
Act Drag(std::string from, std::string to);
/// Drags the item from its cell onto the object.
Act Use(std::string item, std::string object);
/// Taps the item's cell, which opens or closes its 3D display.
Act Open(std::string item);
/// Swipes until the object can be touched.
Act TurnTo(std::string object);
Act StepBack();
/// Taps two swapper pieces, which change places, with no save between.
Act Swap(std::string first, std::string second);
/// Several acts with no save between them: for what by design is not continued, such as a half-done order of taps.
Act InOneGo(std::vector<Act> acts);

}

/// A walk's name among a test's cases: its scene's, without the numbers.
std::string SceneName(const testing::TestParamInfo<Walk>& info);
/// Whether the object at that path is there and active.
bool IsShown(Game& game, std::string_view path);
/// Waits until the button shows and a finger can reach it, then taps it.
void TapWhenReady(Game& game, const std::string& button);
/// Pages through whatever is said until the level rests, waits for a touch, or has been left.
void ReadOn(Game& game);
/// The act, and then `ReadOn`.
void Perform(Game& game, const Act& act);
/// Plays the running level to its end, expecting each step's hint, and waits for the level-select scene.
void Play(Game& game, const Walk& walk);
/// As `Play`, and before each step that names a hint, lets a test do what it likes there; the walk goes on in the game
/// that `beforeEachHint` returns.
void Play(Game& game, const Walk& walk,
          const std::function<Game&(Game& game, const std::string& place)>& beforeEachHint);
/// As `Play`, but leaves out what a player may leave out. While steps are left out and not yet passed, the hint may
/// also be the first of them, or the step played before it, which leads to it, but no other earlier step.
void PlayLeavingOut(Game& game, const Walk& walk);
/// For a level without a walk: lets it come to rest, finishes it as a `LevelFinish` of its `LevelAsset`, the asset at
/// that path, would, and waits for the level-select scene.
void WalkPast(Game& game, const std::string& levelAsset);
/// From the first launch to the main menu after the final level, room by room of the carousel, by touches alone but
/// for the levels that have no walk, which it walks past.
void PlayWholeGame(Game& game);
/// After a level's last act. Closes the ad, if one shows.
void WaitForLevelSelect(Game& game);

}
