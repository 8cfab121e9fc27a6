#pragma once

#include "Engine/Serialization/Json.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Assets;
}

namespace Testing {

class Game;

/// A room of the carousel and the level that it leads to.
struct Level {
    std::string scene;
    /// Its `LevelAsset`, whose `levelIndex` is the room.
    std::string asset;
    /// The room's model, as "GatehouseModel".
    std::string model;
    /// A film, which is always played from its start and leaves no save.
    bool isVideo = false;
};

/// A tab of the carousel's row, which turns it to `room`.
struct Tab {
    std::string name;
    int room = 0;
};

/// The game's levels as scenes/00_00_Diorama.json has them: their order, which one ends the game, and the tabs.
struct Carousel {
    /// Room i is the i-th, up to `lastLevelIndex`.
    std::vector<Level> rooms;
    /// The room of the level that ends the game.
    int final = 0;
    std::vector<Tab> tabs;

    int LastRoom() const { return static_cast<int>(rooms.size()) - 1; }
    /// The first film's room; -1 when there is none.
    int VideoRoom() const;
    /// The tab that is lit while the carousel stands on the room.
    const Tab& TabOf(int room) const;
};

/// As the content of a world has it, with the files that its test added.
Carousel ReadCarousel(const Engine::Assets& assets);
/// As `content/` has it, for lists of cases.
const Carousel& ShippedCarousel();

/// The first object at or below `node` whose member `key` is `value`, as `"$type": "DioramaBehaviour"` in a scene;
/// throws when there is none.
Engine::Json& FindObject(Engine::Json& node, std::string_view key, std::string_view value);

/// Loads the level as the play button does, lets it rest a while, quits, and continues it from its save, as it was
/// left. A film, which is never continued, is only played for a while. `edit` changes the content of each game
/// before it starts. Errors that are logged fail the test.
void ExpectToRestAndContinue(const Level& level, const std::function<void(Game&)>& edit = {});

/// The current hint, the inventory and every object that is shown, sorted.
std::vector<std::string> DescribeLevel(Game& game);
/// What one description has that the other lacks, as "missing: …" and "surplus: …".
std::vector<std::string> Difference(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

}
