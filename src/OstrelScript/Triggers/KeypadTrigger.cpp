/*
 * Runs a code lock: keys fill a buffer that the display mirrors, and the buffer is compared with
 * one code or, with `multiCode`, with a list of codes that each have a label. A match fires the
 * trigger and clears the entry. A mismatch clears it at once or flashes the display first, and
 * fires only if an error label is wanted. The flash is a small state machine driven by update
 * ticks that calls back into the trigger to clear the buffer. Entry, button state and flash are
 * saved together.
 */
#include "OstrelScript/Triggers/KeypadTrigger.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Audio/SoundPlayer.h"
#include "OstrelScript/BuildVersion.h"
#include "OstrelScript/Instructions/Hints/IHintVariablesManager.h"
#include "OstrelScript/LevelSave/LevelData.h"

namespace OstrelScript::Triggers {

using Engine::Type;
using Engine::Utf16Length;
using LevelSave::LevelData;
using SceneGuid::IGuidRepository;

namespace {

constexpr const char* ErrorLabel = "Error";

}

void CodeWithLabels::Describe(Type<CodeWithLabels>& type) {
    type.Field("code", &CodeWithLabels::code).Field("label", &CodeWithLabels::label);
}

void KeypadDisplayAnimationSettings::Describe(Type<KeypadDisplayAnimationSettings>& type) {
    type.Field("ErrorColor", &KeypadDisplayAnimationSettings::ErrorColor)
        .Field("NormalColor", &KeypadDisplayAnimationSettings::NormalColor)
        .Field("flashTime", &KeypadDisplayAnimationSettings::flashTime);
}

void KeypadDisplayAnimationData::Describe(Type<KeypadDisplayAnimationData>& type) {
    type.Field("isAnimating", &KeypadDisplayAnimationData::isAnimating)
        .Field("t", &KeypadDisplayAnimationData::t)
        .Field("phase", &KeypadDisplayAnimationData::phase)
        .Field("displayColor", &KeypadDisplayAnimationData::displayColor);
}

void KeypadTriggerData::Describe(Type<KeypadTriggerData>& type) {
    type.Field("isEnabled", &KeypadTriggerData::isEnabled)
        .Field("buffer", &KeypadTriggerData::buffer)
        .Field("displayAnimationData", &KeypadTriggerData::displayAnimationData);
}

KeypadDisplayAnimation::KeypadDisplayAnimation(Engine::Text& display, Services::UpdateService& updateService,
                                               KeypadTrigger& keypadTrigger,
                                               const KeypadDisplayAnimationSettings& settings)
    : display(display), keypadTrigger(keypadTrigger), settings(settings) {
    updateService.Register(*this);
}

// Even phases set a colour and move on in the same tick, while odd phases wait. Phase 0 shows the
// error colour, 1 holds it, 2 shows the normal colour, 3 holds that, and 4 starts again, until
// `LastPhase` ends the flash.
void KeypadDisplayAnimation::UpdateTick(float dt) {
    if (data.phase == KeypadDisplayAnimationData::LastPhase) {
        FinishAnimation();
        return;
    }
    if (data.phase % 2 == 0) {
        display->SetColor(data.phase % 4 == 0 ? settings.ErrorColor : settings.NormalColor);
    } else {
        data.t += dt;
        // The wait ends on the first tick past `flashTime`. With 0.25 s and ticks of 0.1 s, that
        // is the third, at 0.3 s. The surplus is dropped, not carried into the next phase.
        if (data.t <= settings.flashTime)
            return;
    }
    data.t = 0;
    ++data.phase;
}

void KeypadDisplayAnimation::CancelAnimation() {
    FinishAnimation();
    // A flash can be cut short while the error colour shows, and `FinishAnimation` does not touch
    // the colour.
    display->SetColor(settings.NormalColor);
}

void KeypadDisplayAnimation::FinishAnimation() {
    data = {};
    keypadTrigger.ClearBuffer();
}

void KeypadTrigger::Describe(Type<KeypadTrigger>& type) {
    type.Field("display", &KeypadTrigger::display)
        .Field("buttonSound", &KeypadTrigger::buttonSound)
        .Field("successSound", &KeypadTrigger::successSound)
        .Field("errorSound", &KeypadTrigger::errorSound)
        .Field("multiCode", &KeypadTrigger::multiCode)
        .Field("code", &KeypadTrigger::code)
        .Field("setCodeToAppVersion", &KeypadTrigger::setCodeToAppVersion)
        .Field("choices", &KeypadTrigger::choices)
        .Field("maxLenght", &KeypadTrigger::maxLenght)
        .Field("passwordMode", &KeypadTrigger::passwordMode)
        .Field("autoCheck", &KeypadTrigger::autoCheck)
        .Field("useErrorLabel", &KeypadTrigger::useErrorLabel)
        .Field("disableErrorAnimation", &KeypadTrigger::disableErrorAnimation)
        .Field("variableName", &KeypadTrigger::variableName)
        .Field("animationSettings", &KeypadTrigger::animationSettings);
    type.Method("OnNumberClick", &KeypadTrigger::OnNumberClick)
        .Method("OnSymbolClick", &KeypadTrigger::OnSymbolClick)
        .Method("Enter", &KeypadTrigger::Enter)
        .Method("Clear", &KeypadTrigger::Clear)
        .Method("ClearBuffer", &KeypadTrigger::ClearBuffer);
}

void KeypadTrigger::Construct(Audio::SoundPlayer& sounds, Services::UpdateService& updateService,
                              Instructions::Hints::IHintVariablesManager& hintVariables, Engine::Assets& assets) {
    soundPlayer = &sounds;
    hintVariablesManager = &hintVariables;
    enableButtons = true;
    // Key presses and saving use this object without a check, so `Construct` must come before them
    // and `display` must be linked.
    keypadDisplayAnimation.emplace(*display, updateService, *this, animationSettings);
    if (!variableName.empty())
        hintVariables.ExpectBool(variableName, WrittenPlaceOr(DebugName()));
    // Replaces the code from the data, and with it the `Capacity` of a single-code keypad. The
    // dots count as characters to type.
    if (setCodeToAppVersion && !multiCode)
        code = fmt::format("{}.{}", Porvan::Dbg::ApplicationVersion, Porvan::Dbg::BuildVersion::GetVersion(assets));
}

int KeypadTrigger::Capacity() const {
    // Lengths are in UTF-16 units. A single code sets its own limit, so "1234" gives 4 and
    // `maxLenght` is ignored.
    return multiCode ? maxLenght : Utf16Length(code);
}

void KeypadTrigger::ProcessSymbol(const std::string& symbol) {
    if (!enableButtons)
        return;
    // The rejected entry stays in the buffer during the flash. It must go before the new symbol is
    // added, or a full buffer would refuse the key.
    if (keypadDisplayAnimation->IsAnimating())
        keypadDisplayAnimation->CancelAnimation();

    // Room is tested before the symbol is added, so with a capacity of 4 a fifth single-character
    // key is dropped, yet its sound still plays.
    if (Utf16Length(buffer) < Capacity())
        SetBuffer(buffer + symbol);
    if (autoCheck && Utf16Length(buffer) == Capacity())
        Check();
    Play(buttonSound);
}

void KeypadTrigger::Enter() {
    if (enableButtons)
        Check();
}

void KeypadTrigger::Clear() {
    if (!enableButtons)
        return;
    ClearBuffer();
    Play(buttonSound);
}

void KeypadTrigger::SetBuffer(std::string value) {
    buffer = std::move(value);
    // One asterisk stands for each UTF-16 unit. Only the display is masked, and `buffer` keeps the
    // real entry for checking and saving.
    display->SetText(passwordMode ? std::string(static_cast<std::size_t>(Utf16Length(buffer)), '*') : buffer);
    // No script runs for a key, so nothing else would ask for a snapshot.
    OnInstantTransition.Raise();
}

std::vector<std::string> KeypadTrigger::GetChoices() const {
    std::vector<std::string> labels;
    for (const CodeWithLabels& choice : choices)
        labels.push_back(choice.label);
    // The same constant is what `Fail` chooses, so a script that lists the choices can match it.
    if (useErrorLabel)
        labels.emplace_back(ErrorLabel);
    return labels;
}

void KeypadTrigger::Check() {
    const auto choice = std::ranges::find(choices, buffer, &CodeWithLabels::code);
    // `choice` may be the end of the list when `multiCode` is off, so it is read only in that
    // mode, after this test. If two entries share a code, the first wins.
    if (multiCode ? choice == choices.end() : buffer != code) {
        Fail();
        return;
    }
    // Set before `Success` fires, so that the label is in place when the handlers run.
    if (multiCode)
        chosenLabel = choice->label;
    Success();
}

void KeypadTrigger::Success() {
    Play(successSound);
    // Handlers run before the entry is cleared and before the hint variable turns true.
    Activate(nullptr);
    ClearBuffer();
    if (!variableName.empty())
        hintVariablesManager->SetBool(variableName, true);
}

// Without the animation the entry goes at once and no error sound plays. With it, the entry stays
// until the flash finishes or the next key cancels it.
void KeypadTrigger::Fail() {
    if (disableErrorAnimation) {
        ClearBuffer();
    } else {
        Play(errorSound);
        keypadDisplayAnimation->StartAnimation();
    }
    // Without this flag a wrong code does not fire the trigger, so a waiting script keeps waiting.
    if (useErrorLabel) {
        chosenLabel = ErrorLabel;
        Activate(nullptr);
    }
}

void KeypadTrigger::Play(const Engine::Handle<Audio::SoundClipAsset>& sound) const {
    if (sound)
        soundPlayer->PlaySound(*sound);
}

void KeypadTrigger::CheckLevelData(const LevelData& levelData, const IGuidRepository& guids) const {
    const auto* saved = levelData.FindByGuid<KeypadTriggerData>(guids, *this);
    if (!saved)
        return;
    const auto& animation = saved->displayAnimationData.As<KeypadDisplayAnimationData>();
    // `UpdateTick` ends a flash only when the phase equals `LastPhase`, so a larger one would
    // count on past it. The negated comparison also refuses a time that is not a number.
    if (animation.phase < 0 || animation.phase > KeypadDisplayAnimationData::LastPhase || !(animation.t >= 0))
        throw Engine::Error("{}: no flash has the saved phase {} at {} s", DebugName(), animation.phase, animation.t);
}

void KeypadTrigger::UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) {
    levelData.SetByGuid(guids, *this, KeypadTriggerData{enableButtons, buffer, keypadDisplayAnimation->GetData()});
}

void KeypadTrigger::LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) {
    // Without a saved entry the keypad keeps its present state. `Capacity` reads `code`, so
    // `Construct` must already have run where the code comes from the version.
    if (const auto* saved = levelData.FindByGuid<KeypadTriggerData>(guids, *this)) {
        // An entry too long to match is dropped, not refused: a key of several characters can type one.
        SetBuffer(Utf16Length(saved->buffer) <= Capacity() ? saved->buffer : "");
        enableButtons = saved->isEnabled;
        keypadDisplayAnimation->SetData(saved->displayAnimationData);
    }
}

}
