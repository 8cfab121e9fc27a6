/*
 * Updates the input switches from signals and passes them on to the InputBehaviour. One system
 * writes the override half of the switches and another the level's own half, so neither overwrites
 * the other. InputActiveUpdateSystem hands over the result on each run and relies on SetActive to
 * ignore unchanged data.
 */
#include "ZView/Input/InputSystems.h"

#include "Engine/Core/Error.h"
#include "ZView/Input/InputBehaviour.h"

namespace ZView::Input {

namespace {

bool& SwitchOf(InputEnabledData& data, InputType inputType) {
    switch (inputType) {
    case InputType::Click:
        return data.ClickEnabled;
    case InputType::RoomRotation:
        return data.RoomRotationEnabled;
    case InputType::ItemRotation:
        return data.ItemRotationEnabled;
    }
    throw Engine::Error("inputType: {} is out of range", static_cast<int>(inputType));
}

}

void InputOnOverrideSystem::Run() {
    const auto signal = LastComponent(signals);
    if (!signal)
        return;
    for (const Entity entity : switches) {
        auto& data = world.Get<InputEnabledData>(entity);
        data.RoomRotationEnableOverride = data.ItemRotationEnableOverride = data.ClickEnableOverride = signal->Value;
    }
}

void InputActiveUpdateSystem::Run() {
    if (const auto data = FirstComponent(switches))
        shared.inputBehaviour.SetActive(*data);
}

void SetActiveInputSystem::Run() {
    if (!Exists(switches))
        return;
    // Signals are applied in turn, so a later one for the same input type overrides an earlier
    // one.
    for (const Entity entity : signals) {
        const auto& signal = world.Get<SetActiveInputSignal>(entity);
        SwitchOf(world.Get<InputEnabledData>(switches.First()), signal.inputType) = signal.isActive;
    }
}

}
