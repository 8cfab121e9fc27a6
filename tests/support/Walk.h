#pragma once

#include "support/Game.h"

#include <gtest/gtest.h>

namespace Testing {

/// One thing that a player does. The level comes to rest after it, so a save can be taken there.
using Act = std::function<void(Game&)>;

struct WalkStep {
    /// The hint that is current before the first act; empty not to ask.
    std::string hint;
    std::vector<Act> acts;
};

/// The way through a shipped level by touches, with every card and achievement. Its last act finishes the level.
struct Walk {
    std::string scene;
    std::vector<WalkStep> steps;

    std::vector<Act> Acts() const;

    friend void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.scene; }
};

namespace Walks {

Walk Gatehouse();
Walk Workshop();
Walk MapRoom();
Walk Comet();
Walk Glasshouse();

/// In the order of the game.
std::vector<Walk> All();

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
/// From the first launch through every level, by touches alone, to the main menu after the last.
void PlayWholeGame(Game& game);
/// After a level's last act. Closes the ad, if one shows.
void WaitForLevelSelect(Game& game);

}
