#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Hints/IHintView.h"
#include "OstrelScript/Services/EscService.h"

#include <functional>

namespace Engine {
class Button;
struct LocalizedString;
class Text;
class Texture;
class UIImage;
}

namespace OstrelScript::PlayRecorder {
class IPlayRecorder;
}

namespace Porvan::Hints {
class HintViewController;
}

namespace Porvan::Menu {

/// The window with a hint's text and picture, and the buttons that show where to look and that solve the puzzle.
class HintViewPanel final : public Engine::Component,
                            public Hints::IHintViewPanel,
                            public OstrelScript::Services::IEscProvider {
public:
    static void Describe(Engine::Type<HintViewPanel>& type);
    void Construct(Hints::HintViewController& controller, OstrelScript::PlayRecorder::IPlayRecorder& recorder,
                   OstrelScript::Services::EscService& esc);

    /// Takes away the text, the picture and the solve button.
    void Clear();
    void ShowText(const Engine::LocalizedString& text);
    void ShowImage(const Engine::Handle<Engine::Texture>& sprite);
    /// Replaces what the show button does: it will start the locators of the hint shown last.
    void PrepareShowButton(bool nextInGroup);
    /// Adds to what the show button does, or else shows the solve button and replaces what that does.
    void OfferSolve(bool useShowButton, const std::function<void()>& solve);

    void OpenHintsPanel();
    void Hide();
    void OnCloseClick();
    void RecordSolveClick();

    void ClickShowButton() override;
    void ClickSolveButton() override;
    void Close() override { Hide(); }

    bool CanGoBack() const override { return mainPanel->IsActiveSelf(); }
    void GoBack() override { OnCloseClick(); }

private:
    Engine::Handle<Engine::SceneObject> mainPanel;
    Engine::Handle<Engine::Text> hintText;
    Engine::Handle<Engine::UIImage> hintImage;
    Engine::Handle<Engine::Button> solveButton;
    Engine::Handle<Engine::Button> showButton;

    Hints::HintViewController* hintViewController = nullptr;
    OstrelScript::PlayRecorder::IPlayRecorder* playRecorder = nullptr;
    OstrelScript::Services::EscService* escService = nullptr;
    Engine::Subscriptions showActions;
    Engine::Subscription solveAction;
};

}
