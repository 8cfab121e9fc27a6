#pragma once

#include "OstrelScript/UI/FollowOnCanvas.h"

namespace Engine {
class AnimationClip;
class AnimationPlayer;
class Canvas;
class RectTransform;
class Screen;
}

namespace OstrelScript::Text {

struct TextSettings;

/// What remarks and choices share: a holder that shows over a point of the scene.
class Bubble : public Engine::Component, public virtual IVisibility {
public:
    static void Describe(Engine::Type<Bubble>& type);

    bool IsShowing() const final { return holder->IsActiveSelf(); }

protected:
    void SetUpFollowing(const TextSettings& settings, const CameraView::CameraSelector& cameraSelector);

    Engine::Handle<Engine::SceneObject> holder;
    Engine::Handle<FollowOnCanvas> followOnCanvas;
};

/// A bubble that comes and goes by clips.
class AnimatedBubble : public Bubble {
public:
    static void Describe(Engine::Type<AnimatedBubble>& type);

    void Hide() override;

protected:
    void Appear(Engine::Transform* target, const Engine::Vector3& worldPosition);
    /// Calls `Hide` at the clip's end, unless it appears again first.
    void Disappear();

private:
    Engine::Handle<Engine::AnimationPlayer> animationPlayer;
    Engine::Handle<Engine::AnimationClip> showAnimation;
    Engine::Handle<Engine::AnimationClip> hideAnimation;
};

/// Shifts its rectangle, whose parent follows something, as far as it takes to keep all of it on screen.
class KeepOnScreen final : public Engine::Component {
public:
    static void Describe(Engine::Type<KeepOnScreen>& type);
    void Construct(const Engine::Screen& display) { screen = &display; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// The room to leave at the sides, and at the top and bottom.
    Engine::Vector2 margin;

    const Engine::Screen* screen = nullptr;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::RectTransform> rect;
    Engine::Vector2 authoredOffset;
};

}
