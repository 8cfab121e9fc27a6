#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/UpdateService.h"

namespace Engine {
class Text;
}

namespace OstrelScript::Text {
struct TextSettings;
}

namespace OstrelScript::UI {

/// Uncovers a text letter by letter. Its owner ticks it. The text follows the locale, typed or not.
class TextTyper final : public IUpdateReceiver {
public:
    TextTyper() = default;
    /// The speed is in characters a second and the delay in characters.
    TextTyper(Engine::Handle<Engine::Text> typedText, float typingSpeed, float typingDelay)
        : typedText(std::move(typedText)), typingSpeed(typingSpeed), typingDelay(typingDelay) {}

    void Type(const Engine::LocalizedString& text);
    void Finish();

    /// Whether it is typing.
    bool EnableUpdate() const override { return isEnabled; }
    void UpdateTick(float dt) override;

private:
    Engine::Handle<Engine::Text> typedText;
    float typingSpeed = 0;
    float typingDelay = 0;
    float elapsed = 0;
    bool isEnabled = false;
};

/// Types one text, a frame after it starts.
class TextTyperBehavior final : public Engine::Component, public IUpdateReceiver {
public:
    static void Describe(Engine::Type<TextTyperBehavior>& type);
    void Construct(Services::UpdateService& updateService);

    bool EnableUpdate() const override { return true; }
    void UpdateTick(float dt) override;

    Engine::LocalizedString text;

private:
    void OnStart() override { StartRoutine(TypeNextFrame()); }
    Engine::Routine TypeNextFrame();

    Engine::Handle<Engine::Text> dialogText;
    Engine::Handle<Text::TextSettings> textSettings;
    TextTyper textTyper;
};

}
