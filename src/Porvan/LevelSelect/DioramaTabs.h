#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Porvan::Save {
class ProgressManager;
}

namespace Porvan::Menu {

class DioramaSelector;
class DioramaTabsBehaviour;

/// Stands for the levels from `levelIndex` up to the next tab's.
class DioramaTabButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<DioramaTabButton>& type);

    int LevelIndex() const { return levelIndex; }
    void Click();
    void Select() { selectedHighlight->SetActive(true); }
    void Deselect() { selectedHighlight->SetActive(false); }

private:
    int levelIndex = 0;
    Engine::Handle<DioramaTabsBehaviour> dioramaTabsBehaviour;
    Engine::Handle<Engine::SceneObject> selectedHighlight;
};

/// Sends the carousel on its own object to a tab's level, and highlights the tab of the room that shows.
class DioramaTabsBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<DioramaTabsBehaviour>& type);

    void Construct(const Save::ProgressManager& progress);

    void OnTabSelected(const DioramaTabButton& tab);
    void Highlight(std::size_t tabIndex);

private:
    void OnStart() override;
    void OnDestroy() override { indexChanged.Reset(); }
    void HighlightLevel(int levelIndex);

    std::vector<Engine::Handle<DioramaTabButton>> tabButtons;

    DioramaSelector* dioramaSelector = nullptr;
    Engine::Subscription indexChanged;
};

}
