#pragma once

#include "Engine/Core/Object.h"
#include "OstrelScript/LevelSave/ILevelSave.h"

namespace Engine {
class Time;
template <class>
class Type;
}

namespace OstrelScript::Services {
class IProgressManager;
}

namespace OstrelScript {

/// How long the level has been played, in scaled time and across saves.
class LevelTimer final : public Engine::Object, public LevelSave::ILevelSave {
public:
    /// Two readings of the clock of the run that saved; only their difference counts.
    struct LevelTimerData {
        float startTime = 0;
        float endTime = 0;

        static void Describe(Engine::Type<LevelTimerData>& type);
    };

    LevelTimer(SceneGuid::IGuidRepository& guids, Services::IProgressManager& progressManager,
               const Engine::Time& time);

    void SetStart();
    /// In seconds.
    float ReadTime() const;
    float ReadTimeMinutes() const { return ReadTime() / 60; }

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

private:
    const Engine::Time& time;
    double startTime;
};

}
