/*
 * Connects the panel's toggles to FpsSettings and Localization, and the panel itself to
 * EscService. Construct marks the current frame rate and language and then listens to the language
 * toggles, while the quality is marked at each enabling. Choices act only when a toggle goes on. A
 * change of language can take two steps, run by a routine whose id is kept in `detour`.
 */
#include "Porvan/Settings/SettingsBehaviour.h"

#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Toggle.h"
#include "Porvan/Settings/FpsSettings.h"

namespace Porvan {

using namespace Engine;

namespace {

// Russian is left by way of Turkish, where that is available.
constexpr std::string_view DetourFrom = "ru-RU";
constexpr std::string_view DetourThrough = "tr";
// The pause between selecting the intermediate locale and the wanted one.
constexpr float DetourSeconds = 0.2f;

// Null for an index outside the list, so the -1 of GetFPSIndex marks no toggle.
Toggle* ToggleAt(const std::vector<Handle<Toggle>>& toggles, int index) {
    return index >= 0 && index < std::ssize(toggles) ? toggles[index].Get() : nullptr;
}

}

void SettingsBehaviour::Describe(Type<SettingsBehaviour>& type) {
    type.Field("qualityToggles", &SettingsBehaviour::qualityToggles)
        .Field("fpsToggles", &SettingsBehaviour::fpsToggles)
        .Field("languageToggles", &SettingsBehaviour::languageToggles)
        .Field("settingsPanel", &SettingsBehaviour::settingsPanel)
        .Method("OpenSettings", &SettingsBehaviour::OpenSettings)
        .Method("CloseSettings", &SettingsBehaviour::CloseSettings)
        .Method("Set030fps", &SettingsBehaviour::Set030fps)
        .Method("Set060fps", &SettingsBehaviour::Set060fps)
        .Method("Set120fps", &SettingsBehaviour::Set120fps)
        .Method("SetQualityVeryLow", &SettingsBehaviour::SetQualityVeryLow)
        .Method("SetQualityLow", &SettingsBehaviour::SetQualityLow)
        .Method("SetQualityMidl", &SettingsBehaviour::SetQualityMidl)
        .Method("SetQualityHigh", &SettingsBehaviour::SetQualityHigh)
        .Method("SetLanguage", &SettingsBehaviour::SetLanguage);
}

void SettingsBehaviour::Construct(FpsSettings& settings, OstrelScript::Services::EscService& esc, Localization& texts) {
    fpsSettings = &settings;
    escService = &esc;
    localization = &texts;
    // The rate is already in force, so only the toggle's state is set and its handler stays out of
    // it.
    if (Toggle* toggle = ToggleAt(fpsToggles, settings.GetFPSIndex()))
        toggle->SetIsOnWithoutNotify(true);
    // Reads `localization`, which therefore has to be set first.
    SetCurrentLanguage();
    // A handler in data, with the code as its argument, could not tell being switched off from being chosen.
    for (const Handle<Toggle>& toggle : languageToggles) {
        // The object's name is read once, here, so renaming it later does not change the language
        // it selects.
        languageChoices.push_back(toggle->OnValueChanged.Subscribe([this, code = toggle->Name()](bool isOn) {
            if (isOn)
                SetLanguage(code);
        }));
    }
}

void SettingsBehaviour::OnEnable() {
    // Unlike the frame rate, this notifies. When the handler runs, it sets the same quality again,
    // which fits the engine level to the present screen: a level 6 left by a narrow window becomes
    // 7 on a wide one.
    if (Toggle* toggle = ToggleAt(qualityToggles, fpsSettings->GetQuality()))
        toggle->SetIsOn(true);
}

void SettingsBehaviour::OpenSettings() {
    // An open panel is left alone, so it is not handed to EscService a second time.
    if (CanGoBack())
        return;
    settingsPanel->SetActive(true);
    escService->Provide(*this);
}

void SettingsBehaviour::CloseSettings() {
    // GoBack only hides the panel, so the registration has to be removed here.
    escService->Remove(*this);
    GoBack();
}

bool SettingsBehaviour::CanGoBack() const {
    // The panel's own active flag is the only record of whether the settings are open.
    return settingsPanel->IsActiveSelf();
}

void SettingsBehaviour::GoBack() {
    settingsPanel->SetActive(false);
}

void SettingsBehaviour::ChooseFrameRate(bool isOn, int fps) {
    // A toggle going off is ignored, so a switch from 30 to 60 sets only 60, whichever of the two
    // reports first.
    if (isOn)
        fpsSettings->SetTargetFrameRate(fps);
}

void SettingsBehaviour::ChooseQuality(bool isOn, int quality) {
    if (isOn)
        fpsSettings->SetQuality(quality);
}

void SettingsBehaviour::SetLanguage(const std::string& lang) {
    if (lang.empty())
        return;
    Log::Info("SetLanguage: {}", lang);
    // Checked before the running detour is stopped, so an unavailable code leaves that one to
    // finish.
    if (GetLocalIndex(lang) < 0)
        return;
    // Otherwise a choice made during the pause of an earlier detour would be replaced when that
    // one resumes.
    StopRoutine(detour);
    if (localization->SelectedLocale().code == DetourFrom && localization->FindLocale(DetourThrough))
        detour = StartRoutine(SelectByDetour(lang));
    else
        localization->SelectLocale(lang);
}

// Takes `lang` by value, because the caller's string may be gone when the routine resumes after
// the pause.
Routine SettingsBehaviour::SelectByDetour(std::string lang) {
    localization->SelectLocale(DetourThrough);
    co_await WaitSeconds{DetourSeconds};
    localization->SelectLocale(lang);
}

void SettingsBehaviour::SetCurrentLanguage() {
    // A locale without a toggle of its name leaves the toggles as they are.
    const auto current = std::ranges::find(languageToggles, localization->SelectedLocale().code,
                                           [](const Handle<Toggle>& toggle) { return toggle->Name(); });
    if (current != languageToggles.end())
        (*current)->SetIsOnWithoutNotify(true);
}

int SettingsBehaviour::GetLocalIndex(std::string_view lang) const {
    const Locale* locale = localization->FindLocale(lang);
    // Relies on FindLocale pointing into the array of available locales: the third entry gives 2,
    // while a pointer to a copy would give no meaningful index.
    return locale ? static_cast<int>(locale - localization->AvailableLocales().data()) : -1;
}

}
