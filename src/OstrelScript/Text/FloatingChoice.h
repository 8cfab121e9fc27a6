#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Localization/LocalizedString.h"
#include "OstrelScript/Text/Bubble.h"

namespace Engine {
class Button;
class LayoutElement;
class Text;
}

namespace OstrelScript::Triggers {
class FloatingChoiceTrigger;
}

namespace OstrelScript::Text {

class FloatingChoiceAnimated;

class FloatingButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<FloatingButton>& type);

    /// Shows it as that choice of the bubble, in the selected locale and any that is selected later.
    void Setup(int index, FloatingChoiceAnimated& floatingChoice, const Engine::LocalizedString& text);
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    void Disable();

private:
    Engine::Handle<Engine::Text> textObj;
    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::LayoutElement> layoutElement;
    Engine::Subscription clicked;
    Engine::Subscription refit;
};

/// The bubble with a button for each choice of a trigger. It stays until one is pressed.
class FloatingChoiceAnimated final : public AnimatedBubble {
public:
    static void Describe(Engine::Type<FloatingChoiceAnimated>& type);

    void Initialize(const TextSettings& settings, const CameraView::CameraSelector& cameraSelector);
    /// Choices for which it has no button are left out, with a logged error.
    void ShowText(Engine::Transform* target, Triggers::FloatingChoiceTrigger& trigger, const Engine::Vector3& position);
    void Choose(int index);
    void HideAnimate();
    void Hide() override;

    Engine::Event<> OnHidden;

private:
    Engine::Handle<Engine::SceneObject> bgPanel;
    std::vector<Engine::Handle<FloatingButton>> floatingButtons;
    Engine::Handle<Triggers::FloatingChoiceTrigger> choiceTrigger;
};

}
