/*
 * Measures play time as the distance from a start reading to the clock's present value. Saving
 * writes both readings, and loading moves the start back by their difference, so that the count
 * goes on from the saved total. The constructor registers the timer for saving and hands it to the
 * progress manager.
 */
#include "OstrelScript/Services/LevelTimer.h"

#include "Engine/Core/Time.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Services/IProgressManager.h"

namespace OstrelScript {

namespace {

constexpr const char* SaveKey = "LevelTimer";

}

void LevelTimer::LevelTimerData::Describe(Engine::Type<LevelTimerData>& type) {
    type.Field("startTime", &LevelTimerData::startTime).Field("endTime", &LevelTimerData::endTime);
}

LevelTimer::LevelTimer(SceneGuid::IGuidRepository& guids, Services::IProgressManager& progressManager,
                       const Engine::Time& time)
    : time(time), startTime(time.Now()) {
    guids.Add(Engine::Guid::Parse("2d682596-0daa-417d-855a-e445d8aad6eb"), *this);
    progressManager.SetLevelTimer(*this);
}

void LevelTimer::SetStart() {
    startTime = time.Now();
}

float LevelTimer::ReadTime() const {
    // Subtracts as double and narrows the result, so that a late clock reading costs the
    // difference no precision.
    return static_cast<float>(time.Now() - startTime);
}

void LevelTimer::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository&) {
    levelData.SetByType(SaveKey, LevelTimerData{static_cast<float>(startTime), static_cast<float>(time.Now())});
}

void LevelTimer::LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository&) {
    // An unusable entry is no reason to lose the level: the time only goes into statistics.
    const auto entry = levelData.TypeObjects.find(SaveKey);
    const auto* saved = entry == levelData.TypeObjects.end() ? nullptr : entry->second.TryAs<LevelTimerData>();
    // Saved as 100 and 160 and loaded at clock 5, the start becomes -55 and `ReadTime` gives 60 at
    // once. A difference that is not finite would spoil later readings, so the start then stays as
    // it is.
    if (saved && std::isfinite(saved->endTime - saved->startTime))
        startTime = time.Now() - (saved->endTime - saved->startTime);
}

}
