/*
 * Measures how long the game was away and hands the minutes to the energy timer. Quitting and
 * pausing store a UTC tick count; creation and resuming read it back and compare it with the
 * clock. Construct has to run before OnCreate, because the pointers it sets start as null.
 */
#include "Porvan/Services/OfflineEnergyTimer.h"

#include "Engine/App/Application.h"
#include "Engine/Core/WallClock.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Energy/IEnergyTimer.h"
#include "Porvan/Settings/LocalStorage.h"

namespace Porvan::Services {

using Engine::DateTime;

namespace {

void LogEnergy(const std::string& message) {
    OstrelScript::ZLog::Log(OstrelScript::LogSys::Energy, message);
}

}

void OfflineEnergyTimer::Construct(Energy::IEnergyTimer& timer, LocalStorage& preferences,
                                   const Engine::IWallClock& wallClock, Engine::Application& running) {
    energyTimer = &timer;
    storage = &preferences;
    clock = &wallClock;
    application = &running;
}

void OfflineEnergyTimer::LoadTime() {
    // Read before the clock: when nothing usable is stored, Load takes the present as the exit
    // time, which must not end up later than `now`.
    const DateTime exit = Load();
    const DateTime now = clock->UtcNow();
    const double minutes = now.SecondsSince(exit) / 60;
    LogEnergy(fmt::format("Time elapsed, min: {}", minutes));
    LogEnergy(fmt::format("ExitTime {}; Now: {}", exit.Format(), now.Format()));
    if (now < exit)
        LogEnergy("ExitTime is not valid");
    // A clock that was set back gives a negative span, passed on as 0: an exit at 12:00 and a
    // present of 11:30 make -30 minutes, then 0.
    energyTimer->OfflineTime(std::max(minutes, 0.0));
}

void OfflineEnergyTimer::SaveTime() {
    DateTime time = clock->UtcNow();
    // Leaving "earlier" keeps what was already spent towards the next key.
    if (energyTimer->IsTimerActive()) {
        const int seconds = energyTimer->TimeSpendInt();
        LogEnergy(fmt::format("TimeSpend:  {:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
        // With 90 seconds spent, 12:00:00 is stored as 11:58:30, so a return at 12:03:30 reports 5
        // minutes rather than 3.5.
        time = time.AddSeconds(-seconds);
    }
    Store(time);
    LogEnergy("SaveTime: " + time.Format());
}

DateTime OfflineEnergyTimer::Load() {
    if (const auto stored = DateTime::ParseTicks(storage->ExitTimeStr()))
        return *stored;
    const DateTime now = clock->UtcNow();
    Store(now);
    return now;
}

void OfflineEnergyTimer::OnCreate() {
    LoadTime();
    quitting = application->OnQuitting.Subscribe([this] { SaveTime(); });
}

void OfflineEnergyTimer::OnApplicationPause(bool paused) {
    LogEnergy(fmt::format("OnApplicationPause: {}", paused ? "True" : "False"));
    if (paused)
        SaveTime();
    else
        LoadTime();
}

void OfflineEnergyTimer::Store(DateTime time) {
    storage->SetExitTimeStr(std::to_string(time.Ticks()));
    // The process may end soon after a pause or a quit, so the write does not wait.
    storage->Flush();
}

}
