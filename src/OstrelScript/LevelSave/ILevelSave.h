#pragma once

#include "Engine/Core/Event.h"

namespace OstrelScript::SceneGuid {
class IGuidRepository;
}

namespace OstrelScript::LevelSave {

struct LevelData;

/// Part of a level's saved state. It is an `Engine::Object` in the GUID registry: a component through its `$guid`, a
/// service through `IGuidRepository::Add`.
class ILevelSave {
public:
    virtual ~ILevelSave() = default;

    virtual void UpdateLevelData(LevelData& levelData, const SceneGuid::IGuidRepository& guids) = 0;
    virtual void LoadFromLevelData(const LevelData& levelData, const SceneGuid::IGuidRepository& guids) = 0;
};

/// A saver that can be in the middle of something. Snapshots are only taken while all of these are idle.
class ILevelSaveAmbush : public ILevelSave {
public:
    Engine::Event<ILevelSaveAmbush&> OnStartTransition;
    Engine::Event<ILevelSaveAmbush&> OnEndTransition;
    /// Something changed within one frame.
    Engine::Event<> OnInstantTransition;
};

/// A saver that can tell beforehand that an entry does not fit the level.
class IBeforeLoad {
public:
    virtual ~IBeforeLoad() = default;

    /// Throws to refuse the save, before any saver has loaded.
    virtual void CheckLevelData(const LevelData& levelData, const SceneGuid::IGuidRepository& guids) const = 0;
};

class IAfterLoad {
public:
    virtual ~IAfterLoad() = default;

    /// Once every saver has loaded.
    virtual void AfterLoad() = 0;
};

}
