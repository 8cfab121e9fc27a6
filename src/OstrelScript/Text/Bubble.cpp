/*
 * Shows and hides bubbles over a point of the scene and keeps rectangles within the screen.
 * `Appear` sets the point to follow before it switches the holder on, and `Disappear` leaves
 * switching it off to `Hide`, when the clip ends. `KeepOnScreen` works apart from the bubbles,
 * correcting its offset in each late update.
 */
#include "OstrelScript/Text/Bubble.h"

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "OstrelScript/Text/TextSettings.h"

namespace OstrelScript::Text {

using Engine::Vector2;

void Bubble::Describe(Engine::Type<Bubble>& type) {
    type.Field("holder", &Bubble::holder).Field("followOnCanvas", &Bubble::followOnCanvas);
}

void Bubble::SetUpFollowing(const TextSettings& settings, const CameraView::CameraSelector& cameraSelector) {
    followOnCanvas->Initialize(cameraSelector, settings.targetOffset, *this);
}

void AnimatedBubble::Describe(Engine::Type<AnimatedBubble>& type) {
    type.Base<Bubble>()
        .Field("animationPlayer", &AnimatedBubble::animationPlayer)
        .Field("showAnimation", &AnimatedBubble::showAnimation)
        .Field("hideAnimation", &AnimatedBubble::hideAnimation);
}

void AnimatedBubble::Appear(Engine::Transform* target, const Engine::Vector3& worldPosition) {
    followOnCanvas->SetObject(target, worldPosition);
    animationPlayer->PlayFromStart(showAnimation);
    holder->SetActive(true);
}

void AnimatedBubble::Disappear() {
    // The bubble may be destroyed before the clip ends, so the callback holds a handle and tests
    // it. `Hide` is virtual, so a derived bubble's own clean-up runs too.
    animationPlayer->Play(Engine::ClipTransition{hideAnimation}, [self = Engine::Handle<AnimatedBubble>(this)] {
        if (self)
            self->Hide();
    });
}

void AnimatedBubble::Hide() {
    holder->SetActive(false);
    animationPlayer->Stop();
}

void KeepOnScreen::Describe(Engine::Type<KeepOnScreen>& type) {
    type.Field("margin", &KeepOnScreen::margin);
}

void KeepOnScreen::OnCreate() {
    canvas = Owner().GetComponentInParent<Engine::Canvas>();
    rect = Owner().RequireComponent<Engine::RectTransform>();
    // Kept because `OnLateUpdate` overwrites the offset; starting from the shifted one would add
    // up the shifts frame by frame.
    authoredOffset = rect->Offset();
}

void KeepOnScreen::OnLateUpdate() {
    const Engine::Rect box = rect->LocalRect();
    const float scale = canvas->ScaleFactor();
    const Vector2 anchor = Vector2(GetTransform().Parent()->Position()) / scale;
    // Limits for the anchor point in canvas units. On one axis, a screen of 1000 at scale 2 is 500
    // wide; with margin 10 and a box from -50 to 50 they are 60 and 440, so a wanted 470 is
    // shifted by -30. If the box is too large for both limits, the upper one wins.
    const Vector2 lowest = margin - box.min;
    const Vector2 highest = screen->Size() / scale - margin - box.max;
    const Vector2 wanted = anchor + authoredOffset;
    rect->SetOffset(authoredOffset + (glm::min(glm::max(wanted, lowest), highest) - wanted));
}

}
