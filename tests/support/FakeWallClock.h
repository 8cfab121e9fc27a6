#pragma once

#include "Engine/Core/WallClock.h"

namespace Testing {

/// Stands still until a test moves it.
class FakeWallClock final : public Engine::IWallClock {
public:
    Engine::DateTime UtcNow() const override { return utc; }
    Engine::DateTime LocalNow() const override { return utc.AddSeconds(zoneHours * 3600); }

    void Advance(double seconds) { utc = utc.AddSeconds(seconds); }
    void AdvanceDays(int days) { utc = utc.AddDays(days); }

    Engine::DateTime utc{2024, 3, 14, 10};
    /// Not zero, so that mixing up local time and UTC shows.
    double zoneHours = 2;
};

}
