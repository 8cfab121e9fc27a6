/*
 * Shows remarks for a limited time in two ways. `FloatingText` runs one routine that fades in,
 * waits and fades out, while `FloatingTextAnimated` plays clips and uses a routine only for the
 * wait. In both, `ShowText` stops the former remark's routine before it starts another, and `Hide`
 * stops it too.
 */
#include "OstrelScript/Text/FloatingText.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Text/TextSettings.h"

namespace OstrelScript::Text {

void FloatingText::Describe(Engine::Type<FloatingText>& type) {
    type.Base<Bubble>().Field("canvasGroup", &FloatingText::canvasGroup).Field("textObj", &FloatingText::textObj);
}

void FloatingText::Initialize(const TextSettings& settings, const CameraView::CameraSelector& cameraSelector) {
    textSettings = settings;
    SetUpFollowing(settings, cameraSelector);
}

void FloatingText::ShowText(const Engine::LocalizedString& text, float duration, Engine::Transform* target,
                            const Engine::Vector3& worldPosition) {
    textObj->SetTerm(text);
    followOnCanvas->SetObject(target, worldPosition);
    // Otherwise the former routine would go on changing alpha and scale, and would switch the
    // holder off under the new remark.
    StopRoutine(showRoutine);
    showRoutine = StartRoutine(Show(duration));
}

void FloatingText::Hide() {
    StopRoutine(showRoutine);
    holder->SetActive(false);
}

// `duration` covers only the time at full presence; with fades of 0.3 seconds and a duration of 2,
// the remark shows for about 2.6.
Engine::Routine FloatingText::Show(float duration) {
    holder->SetActive(true);
    co_await Fade(textSettings->showTime, true);
    co_await Engine::WaitSeconds{duration};
    co_await Fade(textSettings->hideTime, false);
    holder->SetActive(false);
}

Engine::Routine FloatingText::Fade(float seconds, bool isAppearing) {
    // Time is added before use and clamped, so the last step lands exactly on the end value: for
    // 0.25 seconds and frames of 0.1, progress is 0.4, 0.8 and 1. For zero seconds the division is
    // skipped and progress is 1 at once.
    for (float time = 0; time <= seconds;) {
        time += GetTime().DeltaTime();
        const float progress = seconds > 0 ? Engine::Clamp01(time / seconds) : 1;
        const float presence = isAppearing ? progress : 1 - progress;
        // Presence 0 means the minimum scale and alpha, which need not be zero, so `Show` still
        // has to switch the holder off. With a minimum scale of 0.5, presence 0.4 gives 0.7.
        const float scale = std::lerp(textSettings->minScale, 1.0f, presence);
        canvasGroup->SetAlpha(std::lerp(textSettings->minAlpha, 1.0f, presence));
        holder->GetTransform().SetLocalScale({scale, scale, 1});
        co_await Engine::NextFrame{};
    }
}

void FloatingTextAnimated::Describe(Engine::Type<FloatingTextAnimated>& type) {
    type.Base<AnimatedBubble>()
        .Field("textObj", &FloatingTextAnimated::textObj)
        .Field("textLayoutElement", &FloatingTextAnimated::textLayoutElement);
}

void FloatingTextAnimated::Initialize(const TextSettings& settings, const CameraView::CameraSelector& cameraSelector) {
    textSettings = settings;
    holder->SetActive(false);
    SetUpFollowing(settings, cameraSelector);
    // A change of locale alters the text while it shows, and the width must follow.
    refit = textObj->OnTextChanged.Subscribe([this] { FitWidth(); });
}

void FloatingTextAnimated::ShowText(const Engine::LocalizedString& text, float duration, Engine::Transform* target,
                                    const Engine::Vector3& worldPosition) {
    textObj->SetTerm(text);
    // Has to come after `SetTerm`, as it measures the text that is set.
    FitWidth();
    Appear(target, worldPosition);
    // Without this, a remark shown at second 4 for 3 seconds would be hidden at second 5 by the
    // wait of one shown at 0 for 5 seconds.
    StopRoutine(delayRoutine);
    delayRoutine = StartRoutine(HideAfter(duration));
}

void FloatingTextAnimated::Hide() {
    StopRoutine(delayRoutine);
    AnimatedBubble::Hide();
}

void FloatingTextAnimated::FitWidth() {
    const float width = textObj->PreferredWidth();
    Engine::Log::Info("PreferedWidth: {}", width);
    // With a maximum of 300, a text of width 180 keeps its 180, and one of 450 is held to 300 and
    // wraps.
    textLayoutElement->SetPreferredWidth(std::min(width, textSettings->maxLineLength));
}

Engine::Routine FloatingTextAnimated::HideAfter(float duration) {
    // The wait starts along with the show clip, so the clip's length is part of the duration.
    co_await Engine::WaitSeconds{duration};
    HideAnimate();
}

}
