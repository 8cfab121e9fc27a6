/*
 * Switches that tell whether a kind of input is available. Callers read `IsEnabled` and write
 * `SetEnabled`; the base class forwards both to a private pair of hooks and raises the change
 * event after a write. Derived classes supply just the storage and a name.
 */
#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace OstrelScript::Overrides {

/// A switch over one kind of input, read at the moment of use.
class IServiceOverride {
public:
    virtual ~IServiceOverride() = default;

    virtual bool IsEnabled() const = 0;

    /// Raised by every set, changed or not.
    Engine::Event<bool> OnOverrideChange;
};

class AbstractOverride : public IServiceOverride {
public:
    bool IsEnabled() const final { return GetServiceOverride(); }
    void SetEnabled(bool value);

    virtual std::string Name() const = 0;
    // An enabled tap override gives "+Tap", a disabled one "-Tap".
    std::string ToString() const { return (IsEnabled() ? "+" : "-") + Name(); }

private:
    // Private, so that outside code has to go through `SetEnabled` and no change misses the event.
    virtual void SetServiceOverride(bool value) = 0;
    virtual bool GetServiceOverride() const = 0;
};

/// An override that keeps its own flag.
class FlagOverride : public AbstractOverride {
    void SetServiceOverride(bool value) final { isEnabled = value; }
    bool GetServiceOverride() const final { return isEnabled; }

    // On from the start, so nothing is blocked until someone sets it.
    bool isEnabled = true;
};

class TapInputOverride final : public FlagOverride {
public:
    std::string Name() const override { return "Tap"; }
};

class ItemUseOverride final : public FlagOverride {
public:
    std::string Name() const override { return "ItemUse"; }
};

class InventoryOverride final : public FlagOverride {
public:
    std::string Name() const override { return "Inventory"; }
};

/// Always enabled.
class BackButtonInputOverride final : public AbstractOverride {
public:
    std::string Name() const override { return "BackButton"; }

private:
    // The request is dropped, though `SetEnabled` still raises the event with the requested value.
    void SetServiceOverride(bool) override {}
    bool GetServiceOverride() const override { return true; }
};

}
