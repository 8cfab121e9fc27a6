/*
 * Animates currency numbers from an old balance to a new one. CountUp holds only the timing and
 * derives the shown number and the swelling from the elapsed time. CurrencyAnimationBehaviour
 * steps a count for its own panel, while ValueUiAnimation steps one count and writes it to all
 * registered displays. EnergyUIBehaviour registers its text there while enabled and passes on
 * changes of the keys.
 */
#include "Porvan/Energy/CountUp.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/IEnergyManager.h"
#include "Porvan/Energy/EnergySettings.h"

namespace Porvan::Energy {

using namespace Engine;

namespace {

// The pulse peaks at 0.5, so a panel grows to 1.15 times its size at most and is back at 1 when
// the count ends.
Vector3 Swollen(float pulse) {
    return Vector3(1 + 0.3f * pulse);
}

std::string KeysText(int keys, const EnergySettings& settings) {
    return fmt::format("{}/{}", keys, settings.maxEnergy);
}

}

// Replaces a count under way, starting from the given value and not from the number on screen. The
// new value is kept even when nothing runs, as Value reports it then.
void CountUp::Start(int last, int next, float seconds) {
    lastValue = last;
    newValue = next;
    duration = seconds;
    elapsed = 0;
    isRunning = last != next;
}

void CountUp::Advance(float dt) {
    elapsed += dt;
    if (elapsed >= duration)
        Stop();
}

int CountUp::Value() const {
    // A duration of 0 ends here too, which keeps the division below from dividing by zero.
    if (!isRunning || elapsed >= duration)
        return newValue;
    // Interpolated in double, since a float cannot hold every int exactly. The cast drops the
    // fraction: from 10 to 20, a quarter of the way is 12.5 and shows 12.
    return static_cast<int>(std::lerp<double, double, double>(lastValue, newValue, elapsed / duration));
}

float CountUp::Pulse() const {
    if (!isRunning || elapsed >= duration)
        return 0;
    // At a quarter and at three quarters of the time this gives 0.25, at half time 0.5.
    const float t = elapsed / duration;
    return std::min(t, 1 - t);
}

void CurrencyAnimationBehaviour::Describe(Type<CurrencyAnimationBehaviour>& type) {
    type.Field("valueText", &CurrencyAnimationBehaviour::valueText)
        .Field("panelTransform", &CurrencyAnimationBehaviour::panelTransform)
        .Field("isKeys", &CurrencyAnimationBehaviour::isKeys);
}

void CurrencyAnimationBehaviour::Animate(int last, int next) {
    count.Start(last, next, settings->animateUiDuration);
    // With nothing to count, OnUpdate would not draw, so the value is written here at normal size.
    if (!count.IsRunning())
        UpdateValue(last, 0);
}

void CurrencyAnimationBehaviour::UpdateValue(int value, float scale) {
    valueText->SetText(isKeys ? KeysText(value, *settings) : std::to_string(value));
    panelTransform->SetLocalScale(Swollen(scale));
}

// Once stopped, the count reports its target, so the panel jumps to the final number and its
// normal size. The finish callbacks are not called.
void CurrencyAnimationBehaviour::StopAnimation() {
    count.Stop();
    UpdateValue(count.Value(), 0);
}

void CurrencyAnimationBehaviour::OnUpdate() {
    if (!count.IsRunning())
        return;
    count.Advance(GetTime().DeltaTime());
    // Drawn even in the step that stops the count, which puts the exact final number and normal
    // size on screen before the callbacks run.
    UpdateValue(count.Value(), count.Pulse());
    if (!count.IsRunning()) {
        // The list is emptied first, so a callback may register another for the next count without
        // disturbing this loop.
        for (const auto& callback : std::exchange(finishCallbacks, {}))
            callback();
    }
}

void ValueUiAnimation::Register(Text& text, Transform& transform) {
    displays.push_back({text, transform});
}

// Both the text and the transform must match; a pair that is not registered is ignored.
void ValueUiAnimation::Unregister(const Text& text, const Transform& transform) {
    const auto found = std::ranges::find_if(displays, [&](const Display& display) {
        return display.text.Get() == &text && display.transform.Get() == &transform;
    });
    if (found != displays.end())
        displays.erase(found);
}

// There is one count for all displays, so a new change restarts it for every one of them.
void ValueUiAnimation::Animate(int lastKeys, int keys) {
    count.Start(lastKeys, keys, energySettings.animateUiDuration);
    if (!count.IsRunning())
        UpdateLists(keys, 0);
}

void ValueUiAnimation::UpdateLists(int keys, float scale) {
    for (const Display& display : displays) {
        display.text->SetText(KeysText(keys, energySettings));
        display.transform->SetLocalScale(Swollen(scale));
    }
}

void ValueUiAnimation::UpdateTick(float dt) {
    count.Advance(dt);
    UpdateLists(count.Value(), count.Pulse());
}

void ValueUiAnimation::Tick() {
    if (EnableUpdate())
        UpdateTick(time.DeltaTime());
}

void EnergyUIBehaviour::Construct(IEnergyManager& energy, ValueUiAnimation& animation) {
    energyManager = &energy;
    valueUiAnimation = &animation;
    text = &Owner().RequireComponent<Text>();
}

void EnergyUIBehaviour::OnEnable() {
    // Registered first, so that the update with equal balances on the next line reaches this text.
    // That update starts no count, but it writes the number to all displays and ends a count in
    // progress.
    valueUiAnimation->Register(*text, GetTransform());
    UpdateText(energyManager->Keys(), energyManager->Keys());
    keysChanged = energyManager->OnKeysChanged.Subscribe([this](int last, int next) { UpdateText(last, next); });
}

void EnergyUIBehaviour::OnDisable() {
    keysChanged.Reset();
    valueUiAnimation->Unregister(*text, GetTransform());
}

}
