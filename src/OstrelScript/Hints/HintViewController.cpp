/*
 * Tracks which hint the player has reached and decides how it is shown. A change of the hint
 * variables looks for the current hint again and keeps its GUID in hintToShow. A request to show
 * takes that GUID, makes its group the opened one and passes the hint's content to the panel or
 * straight to its locators. When the chain moves on inside the opened group, the next hint is
 * shown without a request. A group read from a save waits in savedGroup until AfterLoad applies
 * it.
 */
#include "OstrelScript/Hints/HintViewController.h"

#include "Engine/Core/Log.h"
#include "OstrelScript/Hints/HintViewPanel.h"
#include "OstrelScript/Hints/HintsBehaviour.h"
#include "OstrelScript/IAdmobProvider.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Services/AchievementService.h"
#include "OstrelScript/ZLog.h"

namespace Porvan::Hints {

using namespace OstrelScript;

namespace {

constexpr const char* SaveKey = "HintViewController";

}

void HintViewController::Construct(Energy::IEnergyManager& energy, HintContentBehaviour& contents,
                                   HintsBehaviour& graph, Menu::HintViewPanel& panel,
                                   Inventory::IInventorySubset& inventory, ScreenLocatorBehaviour& screenLocator,
                                   MultiLocatorBehaviour& multiLocator, CameraView::IViewStateMachine& view,
                                   OstrelScript::Services::AchievementService& achievements,
                                   Menu::IBlackScreenBehaviour& blackScreen, Ads::IAdmobProvider& ads,
                                   OstrelScript::PlayRecorder::IPlayRecorder& recorder, IGuidRepository& guids) {
    guids.Add(Engine::Guid::Parse("b242940b-9d7b-4ed9-89ab-adadc71e49e6"), *this);
    energyManager = &energy;
    content = &contents;
    hintsBehaviour = &graph;
    hintViewPanel = &panel;
    achievement = &achievements;
    admobProvider = &ads;
    playRecorder = &recorder;
    // Context() throws while this is empty, so it is filled before OnVariableChanged can reach a
    // locator.
    context.emplace(HintContext{screenLocator, multiLocator, graph, *this, inventory, view, blackScreen});

    // A surplus is only logged here; MultiLocatorBehaviour::LocateStart later cuts the list down
    // to the markers it has.
    for (const MultiLocatorHint& hint : contents.multiLocatorHints) {
        if (hint.locatorDatas.size() > multiLocator.MarkerCount())
            Engine::Log::Error(*this, "\"{}\" needs more than {} markers", hint.hintGuid, multiLocator.MarkerCount());
    }

    variableChanges = graph.variables->RegisterVariableChange([this] { OnVariableChanged(); });
    // Finds the starting hint without waiting for a change. With currentHintGroup still at NoGroup
    // this records the hint and raises the event, but shows nothing.
    OnVariableChanged();
}

void HintViewController::ShowCurrentHint() {
    if (!hintToShow)
        return;
    // A hint that solves its puzzle may move the chain on while it is shown.
    const std::string guid = *hintToShow;
    playRecorder->RecordShowHint();
    UpdateHintGroup();
    ShowHint(guid, false);
    ZLog::LogEvent("show_hint", "hint", guid);
}

void HintViewController::BuyWithCoinsAndShowHint() {
    // Read before the showing, which may move the chain on. Asked afterwards, a last hint that
    // solves its own puzzle would look like no hint and go uncharged.
    const bool hasHint = hintsBehaviour->GetCurrentHint() != nullptr;
    ShowCurrentHint();
    if (hasHint)
        energyManager->SpendHint();
}

void HintViewController::WatchAdsAndShowHint() {
    admobProvider->ShowRewHint();
}

bool HintViewController::IsHintGroupOpened() const {
    // The hint button may ask while this is still being injected.
    return hintsBehaviour && IsHintGroupOpened(hintsBehaviour->GetCurrentHint());
}

bool HintViewController::IsHintGroupOpened(const Hint* hint) const {
    return hint && hint->hintGroup == currentHintGroup;
}

void HintViewController::OnVariableChanged() {
    const Hint* hint = hintsBehaviour->GetCurrentHint();
    // An empty hintToShow equals no GUID, so the first hint found gets through. Past the end of
    // the chain hintToShow keeps its old value.
    if (!hint || hint->guid == hintToShow)
        return;
    hintToShow = hint->guid;
    OnCurrentHintChanged.Raise(hint->guid);

    if (currentHintGroup != NoGroup)
        Engine::Log::Info("OnCurrentHintChanged");
    // These still belong to the hint shown before, so they are told before ShowHint replaces the
    // list.
    for (const IHintLocator* locator : locators)
        locator->OnHintChange(Context());
    if (IsHintGroupOpened(hint))
        ShowHint(hint->guid, true);
}

void HintViewController::ShowHint(const std::string& guid, bool nextInGroup) {
    const auto [hintLocators, views] = content->GetHintContent(guid);
    // Stored before the branches below, since ShowLocators and the panel's show button read this
    // member.
    locators = hintLocators;
    // A hint from an ad may move nothing else, and the snapshot must still have its group.
    if (std::exchange(currentHintGroup, newHintGroup) != newHintGroup)
        OnInstantTransition.Raise();
    OnGroupChanged.Raise(newHintGroup);

    // A lone solve hint that uses the show button is carried out at once. Hints without views, and
    // those that follow by themselves in an opened group, go straight to their locators; so a text
    // hint reached that way does not open the panel.
    if (HasSolveLocator(views))
        ActivateSolveLocators(views, nextInGroup);
    else if (views.empty() || nextInGroup)
        ShowLocators(nextInGroup);
    else
        OpenHintsPanel(views);
    achievement->AchieveManual();
}

void HintViewController::UpdateLevelData(LevelData& levelData, const IGuidRepository&) {
    // The first hint in the list with the opened group stands for it. An empty string is stored
    // when no hint has that group.
    const auto opened = std::ranges::find(hintsBehaviour->hints, currentHintGroup, &Hint::hintGroup);
    levelData.SetByType(SaveKey, opened != hintsBehaviour->hints.end() ? opened->guid : std::string());
}

void HintViewController::LoadFromLevelData(const LevelData& levelData, const IGuidRepository&) {
    const auto* saved = levelData.FindByType<std::string>(SaveKey);
    // A missing entry or a GUID that no hint has leaves savedGroup untouched, and AfterLoad then
    // does nothing.
    const Hint* opened = saved ? hintsBehaviour->GetByGuid(*saved) : nullptr;
    if (opened)
        savedGroup = opened->hintGroup;
}

void HintViewController::AfterLoad() {
    if (!savedGroup)
        return;
    // Both numbers are set because ShowHint copies newHintGroup over currentHintGroup; a stale
    // newHintGroup would lose the loaded group at the next automatic showing. Emptying savedGroup
    // keeps a second call from applying it again.
    currentHintGroup = newHintGroup = *std::exchange(savedGroup, std::nullopt);
    OnGroupChanged.Raise(currentHintGroup);
}

void HintViewController::ActivateLocators(HintLocators hintContents, bool nextInGroup) {
    for (const IHintLocator* locator : hintContents)
        locator->Locate(Context(), nextInGroup);
}

// The GUID is taken by value because the coroutine outlives the call; a reference could dangle by
// the time the wait is over.
Engine::Routine HintViewController::ShowNextWithDelay(std::string guid) {
    co_await Engine::WaitSeconds{1};
    ShowHint(guid, false);
}

// True only when the solve hint is the single view. With a text beside it the size is 2 and the
// result is false.
bool HintViewController::HasSolveLocator(const ViewContents& contents) {
    const auto* solve = contents.size() == 1 ? dynamic_cast<const SolveHint*>(contents.front()) : nullptr;
    return solve && solve->useShowButton;
}

void HintViewController::ActivateSolveLocators(const ViewContents& contents, bool nextInGroup) {
    // Comes before MakeView because it clears the button's listeners, and would take away a solve
    // action that a view had added through OfferSolve.
    hintViewPanel->PrepareShowButton(nextInGroup);
    contents.front()->MakeView(*hintViewPanel, Context());
    hintViewPanel->ClickShowButton();
}

void HintViewController::OpenHintsPanel(const ViewContents& contents) {
    hintViewPanel->Clear();
    hintViewPanel->PrepareShowButton(false);
    for (const IViewContent* view : contents)
        view->MakeView(*hintViewPanel, Context());
    hintViewPanel->OpenHintsPanel();
}

// Needs a value in hintToShow, which ShowCurrentHint checks first. The number takes effect only in
// ShowHint; an unknown GUID leaves it as it was.
void HintViewController::UpdateHintGroup() {
    if (const Hint* hint = hintsBehaviour->GetByGuid(*hintToShow))
        newHintGroup = hint->hintGroup;
}

}
