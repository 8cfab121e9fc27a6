/*
 * Declares the systems that keep the InputEnabledData switches up to date and apply them. Two of
 * them change the switches when a signal comes in, and the third reads them and passes them to the
 * behaviour.
 */
#pragma once

#include "ZView/Input/InputComponents.h"
#include "ZView/World/ViewSystem.h"

namespace ZView::Input {

class InputOnOverrideSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<InputOverrideSignal> signals{world};
    Filter<InputEnabledData> switches{world};
};

class InputActiveUpdateSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<InputEnabledData> switches{world};
};

class SetActiveInputSystem final : public ViewSystem {
public:
    using ViewSystem::ViewSystem;
    void Run() override;

private:
    Filter<SetActiveInputSignal> signals{world};
    Filter<InputEnabledData> switches{world};
};

}
