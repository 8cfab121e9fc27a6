#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Reflection/WrittenAt.h"
#include "OstrelScript/IObjectDataSerialization.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/Services/UpdateService.h"
#include "OstrelScript/Triggers/MonoTrigger.h"

namespace Engine {
class Assets;
class Text;
}

namespace OstrelScript::Audio {
class SoundPlayer;
struct SoundClipAsset;
}

namespace OstrelScript::Instructions::Hints {
class IHintVariablesManager;
}

namespace OstrelScript::Triggers {

struct CodeWithLabels {
    static void Describe(Engine::Type<CodeWithLabels>& type);

    std::string code;
    std::string label;
};

struct KeypadDisplayAnimationSettings {
    static void Describe(Engine::Type<KeypadDisplayAnimationSettings>& type);

    Engine::Color ErrorColor{1, 0, 0, 1};
    Engine::Color NormalColor = Engine::Color::White();
    /// Seconds for each of the two flashes, and between them.
    float flashTime = 0.15f;
};

/// The flash after a wrong entry. Even phases switch the colour, odd ones hold it, and the last one clears the entry.
struct KeypadDisplayAnimationData {
    static constexpr int LastPhase = 7;

    static void Describe(Engine::Type<KeypadDisplayAnimationData>& type);

    bool isAnimating = false;
    /// Seconds in the current hold.
    float t = 0;
    int phase = 0;
    /// Stored, but never read.
    Engine::Color displayColor;
};

struct KeypadTriggerData {
    static void Describe(Engine::Type<KeypadTriggerData>& type);

    bool isEnabled = true;
    std::string buffer;
    /// A `KeypadDisplayAnimationData`.
    Engine::Boxed displayAnimationData;
};

class KeypadTrigger;

/// Flashes the display twice after a wrong entry, and then clears it.
class KeypadDisplayAnimation final : public Engine::Object, public IUpdateReceiver, public IObjectDataSerialization {
public:
    KeypadDisplayAnimation(Engine::Text& display, Services::UpdateService& updateService, KeypadTrigger& keypadTrigger,
                           const KeypadDisplayAnimationSettings& settings);

    bool IsAnimating() const { return data.isAnimating; }
    void StartAnimation() { data = {.isAnimating = true}; }
    void CancelAnimation();

    bool EnableUpdate() const override { return data.isAnimating; }
    void UpdateTick(float dt) override;

    Engine::Boxed GetData() const override { return Engine::Boxed(data); }
    void SetData(const Engine::Boxed& saved) override { data = saved.As<KeypadDisplayAnimationData>(); }

private:
    void FinishAnimation();

    Engine::Handle<Engine::Text> display;
    KeypadTrigger& keypadTrigger;
    const KeypadDisplayAnimationSettings& settings;
    KeypadDisplayAnimationData data;
};

/// A code lock. Canvas buttons type into it, and it fires when the entry is its code, or one of its codes.
class KeypadTrigger final : public MonoTrigger,
                            public ILabelChoice,
                            public LevelSave::ILevelSaveAmbush,
                            public LevelSave::IBeforeLoad,
                            public Engine::WrittenAt {
public:
    static void Describe(Engine::Type<KeypadTrigger>& type);
    void Construct(Audio::SoundPlayer& sounds, Services::UpdateService& updateService,
                   Instructions::Hints::IHintVariablesManager& hintVariables, Engine::Assets& assets);

    void OnNumberClick(int number) { ProcessSymbol(std::to_string(number)); }
    void OnSymbolClick(const std::string& symbol) { ProcessSymbol(symbol); }
    void Enter();
    void Clear();
    void ClearBuffer() { SetBuffer(""); }

    const std::string& Buffer() const { return buffer; }
    void SetBuffer(std::string value);
    bool IsDisabled() const { return !enableButtons; }

    std::vector<std::string> GetChoices() const override;
    /// A match of the single code leaves it as it was.
    std::string GetChoice() const override { return chosenLabel; }
    bool UseCancelLabel() const override { return false; }
    std::string GetCancelLabel() const override { return ""; }

    void CheckLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) const override;
    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

    /// The hint variable that a match sets.
    std::string variableName;

private:
    int Capacity() const;
    void ProcessSymbol(const std::string& symbol);
    void Check();
    void Success();
    void Fail();
    void Play(const Engine::Handle<Audio::SoundClipAsset>& sound) const;

    Engine::Handle<Engine::Text> display;
    Engine::Handle<Audio::SoundClipAsset> buttonSound;
    Engine::Handle<Audio::SoundClipAsset> successSound;
    Engine::Handle<Audio::SoundClipAsset> errorSound;
    bool multiCode = false;
    std::string code;
    bool setCodeToAppVersion = false;
    std::vector<CodeWithLabels> choices;
    /// How much can be typed with `multiCode`.
    int maxLenght = 0;
    bool passwordMode = false;
    bool autoCheck = false;
    bool useErrorLabel = false;
    bool disableErrorAnimation = false;
    KeypadDisplayAnimationSettings animationSettings;

    Audio::SoundPlayer* soundPlayer = nullptr;
    Instructions::Hints::IHintVariablesManager* hintVariablesManager = nullptr;
    std::optional<KeypadDisplayAnimation> keypadDisplayAnimation;
    std::string buffer;
    bool enableButtons = false;
    std::string chosenLabel;
};

}
