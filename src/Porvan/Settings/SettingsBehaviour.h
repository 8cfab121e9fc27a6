#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/EscService.h"

namespace Engine {
class Localization;
class Toggle;
}

namespace Porvan {

class FpsSettings;

/// The settings panel: quality, frame rate and language.
class SettingsBehaviour final : public Engine::Component, public OstrelScript::Services::IEscProvider {
public:
    static void Describe(Engine::Type<SettingsBehaviour>& type);

    void Construct(FpsSettings& settings, OstrelScript::Services::EscService& esc, Engine::Localization& texts);

    void OpenSettings();
    void CloseSettings();
    bool CanGoBack() const override;
    void GoBack() override;

    // The toggles' handlers.
    void Set030fps(bool isOn) { ChooseFrameRate(isOn, 30); }
    void Set060fps(bool isOn) { ChooseFrameRate(isOn, 60); }
    void Set120fps(bool isOn) { ChooseFrameRate(isOn, 120); }
    void SetQualityVeryLow(bool isOn) { ChooseQuality(isOn, 0); }
    void SetQualityLow(bool isOn) { ChooseQuality(isOn, 1); }
    void SetQualityMidl(bool isOn) { ChooseQuality(isOn, 2); }
    void SetQualityHigh(bool isOn) { ChooseQuality(isOn, 3); }

    /// Takes a locale's code, and ignores one that is not available.
    void SetLanguage(const std::string& lang);
    void SetCurrentLanguage();
    /// Among the available locales; -1 when it is none of them.
    int GetLocalIndex(std::string_view lang) const;

private:
    using Toggles = std::vector<Engine::Handle<Engine::Toggle>>;

    void OnEnable() override;
    void ChooseFrameRate(bool isOn, int fps);
    void ChooseQuality(bool isOn, int quality);
    Engine::Routine SelectByDetour(std::string lang);

    Toggles qualityToggles;
    Toggles fpsToggles;
    /// Each on an object that is named by its locale's code. They need no handlers in data.
    Toggles languageToggles;
    Engine::Handle<Engine::SceneObject> settingsPanel;

    FpsSettings* fpsSettings = nullptr;
    OstrelScript::Services::EscService* escService = nullptr;
    Engine::Localization* localization = nullptr;
    Engine::Subscriptions languageChoices;
    Engine::RoutineId detour;
};

}
