#pragma once

#include "Engine/Core/DateTime.h"

namespace Engine {

/// The device's clock, which the player may set to anything.
class IWallClock {
public:
    virtual ~IWallClock() = default;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;

    /// The local date at midnight.
    DateTime Today() const { return LocalNow().Date(); }
};

class SystemWallClock final : public IWallClock {
public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
};

}
