/*
 * Declares the timer that gives keys back and the checker that watches it. EnergyTimer does the
 * counting and adds keys through IEnergyManager, while TimerChecker holds its objects by const
 * reference and just looks. Both count time in Tick, and both keep references, so what they are
 * given must outlive them.
 */
#pragma once

#include "Porvan/Energy/IEnergyTimer.h"

namespace Engine {
class IWallClock;
class Time;
}

namespace Porvan {
class LocalStorage;
}

namespace Porvan::Energy {

struct EnergySettings;
class IEnergyManager;

/// Runs from the first change of keys below the cap until they reach it.
class EnergyTimer final : public IEnergyTimer {
public:
    EnergyTimer(const EnergySettings& energySettings, IEnergyManager& energyManager, const Engine::Time& time);

    bool IsTimerActive() const override { return isTimerActive; }
    int TimeSpendInt() const override { return timeSpendInt; }
    double TimeSpendFloat() const override { return timeSpend; }
    void Tick() override;
    void OfflineTime(double elapsedTotalMinutes) override;

    // Begins a fresh period. StopTimer leaves the gathered time as it is, and it is dropped here
    // at the next start.
    void StartTimer();
    void StopTimer() { SetTimerState(false); }
    void SetTimerState(bool isActive);

private:
    void SetTimeSpend(double seconds);

    const EnergySettings& energySettings;
    IEnergyManager& energyManager;
    const Engine::Time& time;
    // The handler captures this, so the timer must stay at its address.
    Engine::Subscription keysChanged;
    bool isTimerActive = false;
    double timeSpend = 0;
    // timeSpend without its fraction, so 59.9 gives 59. SetTimeSpend sets the two together, and
    // Tick compares this one to notice a new whole second.
    int timeSpendInt = 0;
};

// None is just the state before the first check; CheckTimer does not return it.
enum class TimeCheckResult { None, Ok, Broken, CheckAgain };

class TimerBrokenException final : public Engine::Error {
public:
    using Error::Error;
};

/// Reports, a minute after it was made, a timer that should be running and is not. It repairs nothing.
class TimerChecker final : public Engine::ITickable {
public:
    TimerChecker(const IEnergyManager& energyManager, const EnergySettings& energySettings,
                 const IEnergyTimer& energyTimer, const LocalStorage& storage, const Engine::Time& time,
                 const Engine::IWallClock& clock);

    void Tick() override;
    void Check();
    TimeCheckResult CheckTimer() const;
    std::string MakeReport() const;
    void SendCrashReport() const;

private:
    static constexpr float CheckSeconds = 60;

    void LogReport(const std::string& heading) const;

    const IEnergyManager& energyManager;
    const EnergySettings& energySettings;
    const IEnergyTimer& energyTimer;
    const LocalStorage& storage;
    const Engine::Time& time;
    const Engine::IWallClock& clock;
    /// The exit time as it was at first.
    std::string savedTime;
    bool enableCheck = true;
    float checkDelay = CheckSeconds;
    TimeCheckResult lastCheckResult = TimeCheckResult::None;
};

}
