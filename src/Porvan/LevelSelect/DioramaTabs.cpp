/*
 * Keeps a row of tabs in step with the carousel, each tab standing for the levels from its own
 * index up to the next tab's. A click sets the carousel's target, and the highlight follows later,
 * when the carousel reports a room change. The selector must sit on the same object as the tabs
 * behaviour.
 */
#include "Porvan/LevelSelect/DioramaTabs.h"

#include "Engine/Reflection/Type.h"
#include "Porvan/LevelSelect/DioramaSelector.h"
#include "Porvan/Save/ProgressManager.h"

namespace Porvan::Menu {

void DioramaTabButton::Describe(Engine::Type<DioramaTabButton>& type) {
    type.Field("levelIndex", &DioramaTabButton::levelIndex)
        .Field("dioramaTabsBehaviour", &DioramaTabButton::dioramaTabsBehaviour)
        .Field("selectedHighlight", &DioramaTabButton::selectedHighlight)
        .Method("Click", &DioramaTabButton::Click);
}

void DioramaTabButton::Click() {
    dioramaTabsBehaviour->OnTabSelected(*this);
}

void DioramaTabsBehaviour::Describe(Engine::Type<DioramaTabsBehaviour>& type) {
    type.Field("tabButtons", &DioramaTabsBehaviour::tabButtons);
}

void DioramaTabsBehaviour::Construct(const Save::ProgressManager& progress) {
    dioramaSelector = &Owner().RequireComponent<DioramaSelector>();
    HighlightLevel(progress.NextLevelIndex());
}

void DioramaTabsBehaviour::OnStart() {
    // Changes raised before this subscription are missed, so the current room is read below.
    indexChanged = dioramaSelector->OnIndexChange.Subscribe(
        [this](int index, const DioramaSelector::LevelAsset&) { HighlightLevel(index); });
    // A new player starts a room short of the next level.
    HighlightLevel(dioramaSelector->GetIndex().index);
}

void DioramaTabsBehaviour::OnTabSelected(const DioramaTabButton& tab) {
    dioramaSelector->SetTarget(static_cast<float>(tab.LevelIndex()));
}

void DioramaTabsBehaviour::Highlight(std::size_t tabIndex) {
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        if (i == tabIndex)
            tabButtons[i]->Select();
        else
            tabButtons[i]->Deselect();
    }
}

void DioramaTabsBehaviour::HighlightLevel(int levelIndex) {
    std::size_t passed = 0;
    // Needs tabs in ascending level order. With tabs at 0, 4 and 8, level 5 passes two of them and
    // selects the second.
    while (passed < tabButtons.size() && tabButtons[passed]->LevelIndex() <= levelIndex)
        ++passed;
    // A level below the first tab still selects that tab; with no tabs, Highlight does nothing.
    Highlight(passed == 0 ? 0 : passed - 1);
}

}
