#pragma once

#include "OstrelScript/UI/DialogBehavior.h"

namespace Engine {
class RectTransform;
}

namespace OstrelScript::UI {

/// Makes a panel as wide as its text is long, within limits.
class PanelSizerBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<PanelSizerBehaviour>& type);

    void SetSize(const std::string& text);

private:
    Engine::Handle<Engine::RectTransform> panel;
    float minSize = 0;
    float maxSize = 0;
    float pixelPerChar = 0;
};

/// A single page that closes by itself and leaves the controls to the player.
class MonologBehavior final : public DialogBehavior {
public:
    /// Replaces an open one and starts its time over.
    void ShowMonolog(const DialogData& monolog, int startIndex);

    void UpdateTick(float dt) override;

private:
    using DialogBehavior::Show;

    SaveIdentity Identity() const override;
    TextTyper MakeTyper() const override;
    void PlayAnimation(const Engine::Handle<Engine::AnimationClip>& clip) override;
    void Restore(const DialogBehaviorData& saved) override;
    void OnClosed() override {}

    /// The seconds left.
    float duration = 0;
    Engine::Subscription resized;
};

}
