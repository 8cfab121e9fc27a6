/*
 * Earns keys back for time that passes, in play or away, and checks that this works. A change of
 * keys starts or stops EnergyTimer; its Tick adds up frame time, announces whole seconds and pays
 * for full periods through ChangeKeysClamped, whose event stops the timer at the cap. OfflineTime
 * just stores the absence, and the next whole second in Tick pays it out. TimerChecker reads the
 * timer's state and logs it.
 */
#include "Porvan/Energy/EnergyTimer.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/WallClock.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Energy/EnergySettings.h"
#include "Porvan/Settings/LocalStorage.h"

namespace Porvan::Energy {

namespace ZLog = OstrelScript::ZLog;
using OstrelScript::LogSys;

namespace {

/// The player may set the clock to anything; whole seconds must still fit an `int`, with room to count on.
constexpr double LongestAbsence = 1e9;

}

EnergyTimer::EnergyTimer(const EnergySettings& energySettings, IEnergyManager& energyManager, const Engine::Time& time)
    : energySettings(energySettings), energyManager(energyManager), time(time) {
    keysChanged = energyManager.OnKeysChanged.Subscribe([this](int, int keys) {
        // A running timer is left alone below the cap, so spending keys does not lose the time
        // already gathered towards the next one.
        if (keys >= this->energySettings.maxEnergy)
            StopTimer();
        else if (!isTimerActive)
            StartTimer();
    });
}

void EnergyTimer::Tick() {
    if (!isTimerActive)
        return;
    // OfflineTime sets the timer running without looking at the keys, so a full balance is caught
    // here.
    if (energyManager.HasMaxKeys())
        StopTimer();
    const int announced = timeSpendInt;
    SetTimeSpend(timeSpend + time.DeltaTime());
    if (timeSpendInt <= announced)
        return;

    const std::chrono::seconds period = std::chrono::minutes(energySettings.minutesPerEnergy);
    SetTimeRemaining(period - std::chrono::seconds(timeSpendInt));
    OnTimeChange.Raise(TimeRemaining());
    // With a period of 60 seconds, 150 spent seconds earn 2 keys and leave 30 towards the next.
    if (const auto earned = static_cast<int>(timeSpendInt / period.count()); earned > 0) {
        ZLog::Log(LogSys::Energy, fmt::format("EnergyTimer adding <{}> keys", earned));
        energyManager.ChangeKeysClamped(earned);
        SetTimeSpend(timeSpend - static_cast<double>(period.count() * earned));
    }
}

void EnergyTimer::OfflineTime(double elapsedTotalMinutes) {
    // A negative or NaN absence fails the comparison and counts as zero. 2.5 minutes become 150
    // seconds, which replace what was gathered before.
    SetTimeSpend(elapsedTotalMinutes > 0 ? std::min(elapsedTotalMinutes * 60, LongestAbsence) : 0);
    isTimerActive = true;
}

void EnergyTimer::StartTimer() {
    SetTimeSpend(0);
    SetTimerState(true);
}

void EnergyTimer::SetTimerState(bool isActive) {
    isTimerActive = isActive;
    OnActiveChange.Raise(isActive);
}

void EnergyTimer::SetTimeSpend(double seconds) {
    timeSpend = seconds;
    timeSpendInt = static_cast<int>(seconds);
}

TimerChecker::TimerChecker(const IEnergyManager& energyManager, const EnergySettings& energySettings,
                           const IEnergyTimer& energyTimer, const LocalStorage& storage, const Engine::Time& time,
                           const Engine::IWallClock& clock)
    : energyManager(energyManager),
      energySettings(energySettings),
      energyTimer(energyTimer),
      storage(storage),
      time(time),
      clock(clock),
      savedTime(storage.ExitTimeStr()) {
    LogReport("TimerChecker.Init::");
}

void TimerChecker::Tick() {
    if (!enableCheck)
        return;
    if (checkDelay > 0) {
        checkDelay -= time.DeltaTime();
        return;
    }
    // Cleared before Check, which may set it again for a second look.
    enableCheck = false;
    Check();
}

void TimerChecker::Check() {
    LogReport("TimerChecker.Check::");
    const TimeCheckResult result = CheckTimer();
    // Only the first CheckAgain buys another wait; a second one is reported like Broken.
    if (result == TimeCheckResult::CheckAgain && lastCheckResult != TimeCheckResult::CheckAgain) {
        enableCheck = true;
        checkDelay = CheckSeconds;
        lastCheckResult = result;
    } else if (result != TimeCheckResult::Ok) {
        SendCrashReport();
    }
}

TimeCheckResult TimerChecker::CheckTimer() const {
    if (energyManager.Keys() >= energySettings.maxEnergy)
        return TimeCheckResult::Ok;
    if (!energyTimer.IsTimerActive())
        return TimeCheckResult::Broken;
    // Zero is ambiguous: a timer that has not yet announced a second holds it, and so does a
    // working one in the second after it pays a key.
    return energyTimer.TimeRemaining().count() == 0 ? TimeCheckResult::CheckAgain : TimeCheckResult::Ok;
}

std::string TimerChecker::MakeReport() const {
    return fmt::format("keys:{}; active:{}; spentInt:{}; spent:{}; savedTime:{}; exitTime:{}; now:{};",
                       energyManager.Keys(), energyTimer.IsTimerActive(), energyTimer.TimeSpendInt(),
                       energyTimer.TimeSpendFloat(), savedTime, storage.ExitTimeStr(), clock.UtcNow().Ticks());
}

void TimerChecker::SendCrashReport() const {
    // The exception is built to be logged, not thrown, so play goes on.
    ZLog::LogException(TimerBrokenException(MakeReport()));
}

void TimerChecker::LogReport(const std::string& heading) const {
    ZLog::Log(LogSys::Energy, heading);
    ZLog::Log(LogSys::Energy, MakeReport());
}

}
