/*
 * Declares two interchangeable remark bubbles behind `IFloatingTextUI`, one faded frame by frame
 * and one moved by clips. `Initialize` must come first, since showing a remark reads the settings
 * it stores; `ShowText` may then be called again at any time and replaces the remark.
 */
#pragma once

#include "OstrelScript/Text/Bubble.h"
#include "OstrelScript/Text/IFloatingTextUI.h"

namespace Engine {
class CanvasGroup;
class LayoutElement;
class Text;
}

namespace OstrelScript::Text {

/// A remark that fades and scales by the text settings.
class FloatingText final : public Bubble, public IFloatingTextUI {
public:
    static void Describe(Engine::Type<FloatingText>& type);

    void Initialize(const TextSettings& settings, const CameraView::CameraSelector& cameraSelector) override;
    void ShowText(const Engine::LocalizedString& text, float duration, Engine::Transform* target,
                  const Engine::Vector3& worldPosition) override;
    // Takes the remark away at once, without fading out.
    void Hide() override;

private:
    Engine::Routine Show(float duration);
    Engine::Routine Fade(float seconds, bool isAppearing);

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Text> textObj;
    Engine::RoutineId showRoutine;
    // Read in every step of a fade, so the settings must stay alive while remarks are shown.
    Engine::Handle<const TextSettings> textSettings;
};

/// A remark that comes and goes by clips, and wraps at `TextSettings::maxLineLength`.
class FloatingTextAnimated final : public AnimatedBubble, public IFloatingTextUI {
public:
    static void Describe(Engine::Type<FloatingTextAnimated>& type);

    void Initialize(const TextSettings& settings, const CameraView::CameraSelector& cameraSelector) override;
    void ShowText(const Engine::LocalizedString& text, float duration, Engine::Transform* target,
                  const Engine::Vector3& worldPosition) override;
    // Starts the hide clip, at whose end `Hide` is called.
    void HideAnimate() { Disappear(); }
    void Hide() override;

private:
    Engine::Routine HideAfter(float duration);
    // Runs for each new remark and whenever the text changes.
    void FitWidth();

    Engine::Handle<Engine::Text> textObj;
    Engine::Handle<Engine::LayoutElement> textLayoutElement;
    Engine::Subscription refit;
    // The wait before the hide clip. `Hide` stops it, so that it cannot close a later remark.
    Engine::RoutineId delayRoutine;
    Engine::Handle<const TextSettings> textSettings;
};

}
