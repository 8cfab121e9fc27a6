#pragma once

#include "ZView/World/EntityBuilder.h"

namespace ZView {

namespace BackButton {

struct BackButtonOverrideSignal {
    bool Show = false;
    bool isInteractable = false;
};

}

enum class SubSystem { Inventory = 0, Input = 10, BackButton = 20 };

struct OverriderStatusElement {
    bool isEnable = true;
    bool isInteractable = true;

    std::string ToString() const;
    static void Describe(Engine::Type<OverriderStatusElement>& type);
};

struct OverriderStatusData {
    bool isEnabled = true;
    bool isInteractable = true;
    SubSystem subSystem{};
    /// The statuses that pushes replaced, the latest last.
    std::vector<OverriderStatusElement> list;

    std::string ToString() const;
    static void Describe(Engine::Type<OverriderStatusData>& type);
};

struct OverriderOnPushData {
    bool isEnabled = false;
    bool isInteractable = false;
    SubSystem subSystem{};
    /// Orders pushes and pops among each other.
    std::uint64_t sequence = 0;
};

struct OverriderOnPopData {
    SubSystem subSystem{};
    std::uint64_t sequence = 0;
};

/// Makes the signal that puts a status into effect.
void SignalStatus(EntityBuilder& builder, SubSystem subSystem, bool isEnabled, bool isInteractable);

}
