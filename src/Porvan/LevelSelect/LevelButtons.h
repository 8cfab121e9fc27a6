#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/EscService.h"

// The levels as a plain list, for a game that wants no carousel.

namespace Engine {
class ScrollView;
class Text;
}

namespace OstrelScript {
struct MenuSettings;
}

namespace OstrelScript::CloudSave {
class ISaveManager;
}

namespace OstrelScript::Services {
class IProgressManager;
struct LevelAsset;
}

namespace Porvan::Menu {

class LevelButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<LevelButton>& type);

    void Construct(const OstrelScript::MenuSettings& settings) { menuSettings = &settings; }

    /// `cardOwnership` has a flag for each card index.
    void SetCards(const std::vector<bool>& cardOwnership);
    void SetNextOpened();
    void SetClosed();
    void SetFinished();
    void PlayLevel() {}

private:
    void Show(bool cards, bool lock, const Engine::Color& nameColor);

    Engine::Handle<Engine::Text> levelNameText;
    Engine::Handle<Engine::SceneObject> lockObject;
    Engine::Handle<OstrelScript::Services::LevelAsset> levelAsset;
    /// It has a child for each card, whose own first child is the card's picture.
    Engine::Handle<Engine::SceneObject> cardPlaceholders;
    bool isChallangeLevel = false;

    const OstrelScript::MenuSettings* menuSettings = nullptr;
};

class LevelButtonsManager final : public Engine::Component, public OstrelScript::Services::IEscProvider {
public:
    static void Describe(Engine::Type<LevelButtonsManager>& type);

    void Construct(OstrelScript::Services::IProgressManager& progress, OstrelScript::CloudSave::ISaveManager& saves,
                   OstrelScript::Services::EscService& esc);

    void ClosePanel();
    bool CanGoBack() const override { return Owner().IsActiveSelf(); }
    void GoBack() override;

    /// Scrolls past that many buttons.
    void Scroll(int count);
    /// Takes the player back to having finished level 1.
    void ClearProgress();
    void OpenNext() {}

private:
    std::vector<Engine::Handle<LevelButton>> levelButtons;
    Engine::Handle<Engine::SceneObject> mainPanel;
    Engine::Handle<Engine::ScrollView> scrollRect;

    OstrelScript::Services::IProgressManager* progressManager = nullptr;
    OstrelScript::CloudSave::ISaveManager* saveManager = nullptr;
    OstrelScript::Services::EscService* escService = nullptr;
};

}
