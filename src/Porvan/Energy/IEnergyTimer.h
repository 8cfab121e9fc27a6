#pragma once

#include "Engine/Container/Hooks.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Event.h"

#include <chrono>

namespace Porvan::Energy {

/// Gives keys back as time passes.
class IEnergyTimer : public Engine::ITickable {
public:
    virtual bool IsTimerActive() const = 0;
    /// The seconds spent towards the next key: the whole ones last announced, and all of them.
    virtual int TimeSpendInt() const = 0;
    virtual double TimeSpendFloat() const = 0;
    /// Counts the time for which the game was closed.
    virtual void OfflineTime(double elapsedTotalMinutes) = 0;

    /// Until the next key.
    std::chrono::seconds TimeRemaining() const { return timeRemaining; }
    void SetTimeRemaining(std::chrono::seconds remaining) { timeRemaining = remaining; }

    Engine::Event<bool> OnActiveChange;
    /// Each whole second while it runs.
    Engine::Event<std::chrono::seconds> OnTimeChange;

private:
    std::chrono::seconds timeRemaining{0};
};

/// For a game in which keys do not come back.
class DummyEnergyTimer final : public IEnergyTimer {
public:
    bool IsTimerActive() const override { return false; }
    int TimeSpendInt() const override { return 0; }
    double TimeSpendFloat() const override { return 0; }
    void Tick() override {}
    void OfflineTime(double) override { throw Engine::Error("DummyEnergyTimer.OfflineTime is not implemented"); }
};

}
