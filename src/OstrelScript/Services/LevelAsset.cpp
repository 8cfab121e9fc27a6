/*
 * Gives the engine's reflection the names and members of a level asset and of a set of levels.
 */
#include "OstrelScript/Services/LevelAsset.h"

#include "Engine/Reflection/Type.h"

namespace OstrelScript::Services {

void LevelAsset::Describe(Engine::Type<LevelAsset>& type) {
    // The names are plain strings: renaming a member leaves its registered name as it was.
    type.Field("sceneName", &LevelAsset::sceneName)
        .Field("levelIndex", &LevelAsset::levelIndex)
        .Field("isVideo", &LevelAsset::isVideo)
        .Field("loadNext", &LevelAsset::loadNext)
        .Field("cards", &LevelAsset::cards)
        .Field("character", &LevelAsset::character);
}

void LevelSet::Describe(Engine::Type<LevelSet>& type) {
    type.Field("levels", &LevelSet::levels);
}

}
