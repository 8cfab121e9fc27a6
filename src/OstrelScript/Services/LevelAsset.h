/*
 * Holds the data that describes a level: its scene, its index, its cards, its person and a link to
 * another level, with a second asset that lists levels.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "OstrelScript/Instructions/Cards/CollectableCard.h"

#include <vector>

namespace OstrelScript::Services {

/// The people of the story; each has a set of cards.
enum class Character { Botanist, Clockmaker, Astronomer, Cartographer, Keeper };
// Nothing ties this to the enumerators above, which run from 0 to 4; adding a person means raising
// it as well.
inline constexpr int CharacterCount = 5;

struct LevelAsset final : Engine::Asset {
    std::string sceneName;
    /// 0 is the tutorial.
    int levelIndex = 1;
    bool isVideo = false;
    Engine::Handle<LevelAsset> loadNext;
    std::vector<Engine::Handle<Instructions::Cards::CollectableCard>> cards;
    Character character = Character::Botanist;

    static void Describe(Engine::Type<LevelAsset>& type);
};

struct LevelSet final : Engine::Asset {
    std::vector<Engine::Handle<LevelAsset>> levels;

    static void Describe(Engine::Type<LevelSet>& type);
};

}
