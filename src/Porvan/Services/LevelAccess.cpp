/*
 * Holds the scene names of the opened levels in a plain list. Both lookups compare by scene name,
 * and UnlockLevel and LockLevel raise the change event only when the list really changes.
 */
#include "Porvan/Services/LevelAccess.h"

#include "OstrelScript/Services/LevelAsset.h"

#include <algorithm>

namespace Porvan::Services {

using OstrelScript::Services::LevelAsset;

bool LevelAccess::IsLevelUnlocked(const std::string& levelName) const {
    return std::ranges::find(openedLevels, levelName) != openedLevels.end();
}

bool LevelAccess::IsLevelUnlocked(const LevelAsset& levelAsset) const {
    return IsLevelUnlocked(levelAsset.sceneName);
}

void LevelAccess::UnlockLevel(const std::string& levelName) {
    if (IsLevelUnlocked(levelName))
        return;
    openedLevels.push_back(levelName);
    OnDataChanged.Raise();
}

void LevelAccess::LockLevel(const LevelAsset& levelAsset) {
    // The count of removed entries tells whether there was anything to lock.
    if (std::erase(openedLevels, levelAsset.sceneName) > 0)
        OnDataChanged.Raise();
}

}
