/*
 * Runs a dialog from its opening to its close, and saves and restores it. Show opens the pages,
 * pushes the overrides and raises the start event; UpdateTick types the text and reveals a button
 * once it is done; the button presses then turn the page or shut the dialog. The open flag, the
 * page index and the page list are the state behind all this, and a save holds these three.
 * Construct must come first, since it sets the services that the other methods call.
 */
#include "OstrelScript/UI/DialogBehavior.h"

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Assets/Template.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Overrides/IOverridesManager.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"
#include "OstrelScript/Text/TextSettings.h"

namespace OstrelScript::UI {

using LevelSave::LevelData;
using SceneGuid::IGuidRepository;
using Services::BackButtonType;
namespace Log = Engine::Log;

void DialogBehaviorData::Describe(Engine::Type<DialogBehaviorData>& type) {
    type.Field("isEnabled", &DialogBehaviorData::isEnabled)
        .Field("index", &DialogBehaviorData::index)
        .Field("dialogs", &DialogBehaviorData::dialogs);
}

void DialogBehavior::Describe(Engine::Type<DialogBehavior>& type) {
    type.Field("animationPlayer", &DialogBehavior::animationPlayer)
        .Field("appearLeft", &DialogBehavior::appearLeft)
        .Field("appearRight", &DialogBehavior::appearRight)
        .Field("dialogText", &DialogBehavior::dialogText)
        .Field("leftCharacter", &DialogBehavior::leftCharacter)
        .Field("rightCharacter", &DialogBehavior::rightCharacter)
        .Field("nextButton", &DialogBehavior::nextButton)
        .Field("closeButton", &DialogBehavior::closeButton)
        .Method("SkipButtonPress", &DialogBehavior::SkipButtonPress)
        .Method("NextButtonPress", &DialogBehavior::NextButtonPress)
        .Method("CloseButtonPress", &DialogBehavior::CloseButtonPress);
}

// MakeTyper reads textSettings, so that is set before it. Both MakeTyper and Identity are virtual,
// which lets a subclass bring its own typer and save identity. The object is left inactive and
// stays hidden until ShowPage activates it.
void DialogBehavior::Construct(Services::UpdateService& updateService, const Text::TextSettings& settings,
                               DialogBackButton& sharedBackButton, Overrides::IOverridesManager& overrides,
                               PlayRecorder::IPlayRecorder& recorder, IGuidRepository& guids) {
    textSettings = &settings;
    backButton = &sharedBackButton;
    overrideManager = &overrides;
    playRecorder = &recorder;
    textTyper = MakeTyper();
    updateService.Register(*this);
    backButton->Add(*this);
    guids.Add(Engine::Guid::Parse(Identity().guid), *this);
    Owner().SetActive(false);
}

DialogBehavior::SaveIdentity DialogBehavior::Identity() const {
    return {"DialogBehavior", "8e41c7d2-03b9-4a6f-95d8-71f2ac6e0b35"};
}

TextTyper DialogBehavior::MakeTyper() const {
    return {dialogText, textSettings->typingSpeed, textSettings->typingDelay};
}

void DialogBehavior::PlayAnimation(const Engine::Handle<Engine::AnimationClip>& clip) {
    animationPlayer->Play(clip);
}

void DialogBehavior::Show(std::vector<DialogData> pages, int startIndex) {
    Log::Info("DialogBehaviour Show");
    // Read before Open sets the flag. New pages in an open dialog must not push a second set of
    // overrides, because closing pops just one: two Show calls and one close make one push and one
    // pop.
    const bool wasOpen = isEnabled;
    Open(std::move(pages), startIndex);
    if (wasOpen)
        return;
    auto overrides = Overrides::OverridesData::DisableAll();
    overrides.source = Overrides::OverrideSource::Dialog;
    overrideManager->Push(overrides);
    OnStartTransition.Raise(*this);
}

void DialogBehavior::Open(std::vector<DialogData> pages, int startIndex) {
    // Checked before any member changes, so a bad index throws with the current pages intact. With
    // two pages, 0 and 1 pass and 2 throws.
    Engine::At(pages, startIndex, "the dialog's page");
    dialogData = std::move(pages);
    index = startIndex;
    ShowPage();
    isEnabled = true;
    // Comes after isEnabled is set, because the refresh asks IsOpen whether to provide the back
    // entry.
    backButton->Refresh();
}

void DialogBehavior::ShowPage() {
    const DialogData& page = Page();
    // Both pictures go first, so a page with a template, without a character or with one on the
    // other side does not keep the last page's picture.
    leftCharacter->Owner().SetActive(false);
    rightCharacter->Owner().SetActive(false);
    if (page.useTemplate) {
        if (instantiatedTemplate)
            instantiatedTemplate->Destroy();
        instantiatedTemplate = GetScene().Instantiate(*page.pageTemplate, &Owner());
    } else if (page.character) {
        Engine::UIImage& picture = page.isRightCharacter ? *rightCharacter : *leftCharacter;
        picture.SetSprite(page.character);
        picture.Owner().SetActive(true);
        PlayAnimation(page.isRightCharacter ? appearRight : appearLeft);
    }

    textTyper.Type(page.term);
    nextButton->SetActive(false);
    closeButton->SetActive(false);
    Owner().SetActive(true);
}

void DialogBehavior::ShowButton() {
    (HasNextPage() ? nextButton : closeButton)->SetActive(true);
}

void DialogBehavior::UpdateTick(float dt) {
    if (!textTyper.EnableUpdate())
        return;
    textTyper.UpdateTick(dt);
    // Asked again after the tick to catch the moment the typing ends, so that this tick reveals
    // the button and later ones return at the first check.
    if (!textTyper.EnableUpdate())
        ShowButton();
}

void DialogBehavior::SkipButtonPress() {
    if (!isEnabled)
        return;
    playRecorder->RecordDialogSkip();
    Log::Info("Skip press");
    textTyper.Finish();
    // UpdateTick reveals a button only when its own tick ends the typing, so a skip has to do it
    // here.
    ShowButton();
}

void DialogBehavior::NextButtonPress() {
    if (!isEnabled || !HasNextPage())
        return;
    playRecorder->RecordDialogNext();
    LeavePage();
    ++index;
    ShowPage();
    OnNextDialog.Raise(false);
}

void DialogBehavior::CloseButtonPress() {
    if (!isEnabled)
        return;
    playRecorder->RecordDialogClose();
    // Must precede Shut, which clears the pages and with them the trigger to fire.
    LeavePage();
    Shut();
    OnClosed();
}

// Back moves forward through the dialog: with two pages, the first press turns from page 0 to page
// 1 and the second closes.
void DialogBehavior::GoBack() {
    if (HasNextPage())
        NextButtonPress();
    else
        CloseButtonPress();
}

void DialogBehavior::LeavePage() {
    if (Triggers::ITriggerSource* trigger = Page().trigger.Get())
        trigger->Activate(nullptr);
}

void DialogBehavior::Shut() {
    isEnabled = false;
    // Later saves must not depend on the pictures and triggers of pages that are over.
    dialogData.clear();
    index = 0;
    Owner().SetActive(false);
    backButton->Refresh();
}

// Runs after Shut, so listeners find the dialog closed. The pop undoes the entry that Show pushed
// or that a load brought back.
void DialogBehavior::OnClosed() {
    OnNextDialog.Raise(true);
    overrideManager->Pop();
    OnEndTransition.Raise(*this);
}

// A closed dialog is written too, as false, 0 and no pages, so that loading the save can shut one
// that is open.
void DialogBehavior::UpdateLevelData(LevelData& levelData, const IGuidRepository&) {
    levelData.SetByType(Identity().key, DialogBehaviorData{isEnabled, index, dialogData});
}

const DialogBehaviorData* DialogBehavior::FindSaved(const LevelData& levelData) const {
    const auto entry = levelData.TypeObjects.find(Identity().key);
    return entry != levelData.TypeObjects.end() ? entry->second.TryAs<DialogBehaviorData>() : nullptr;
}

void DialogBehavior::CheckLevelData(const LevelData& levelData, const IGuidRepository&) const {
    // Applies the bounds rule of Open without changing anything. A closed dialog is left out: its
    // saved list is empty, so even index 0 would fail.
    if (const DialogBehaviorData* saved = FindSaved(levelData); saved && saved->isEnabled)
        Engine::At(saved->dialogs, saved->index, "the saved dialog's page");
}

// A missing or mistyped entry leaves the dialog as it is. A saved closed state calls Shut without
// OnClosed, so it raises no closing events and pops no overrides.
void DialogBehavior::LoadFromLevelData(const LevelData& levelData, const IGuidRepository&) {
    const DialogBehaviorData* saved = FindSaved(levelData);
    if (!levelData.TypeObjects.contains(Identity().key))
        Log::Info("No DialogData: {}", levelData.TypeNames());
    else if (!saved)
        Log::Info("No DialogBehaviorData");
    else if (saved->isEnabled)
        Restore(*saved);
    else if (isEnabled)
        Shut();
}

void DialogBehavior::Restore(const DialogBehaviorData& saved) {
    // The overrides come back with their own entry of the save.
    Open(saved.dialogs, saved.index);
    OnStartTransition.Raise(*this);
}

DialogBackButton::DialogBackButton(Services::IBackButtonService& backButtonService)
    : backButtonService(backButtonService) {
    backButtonService.Register(*this, BackButtonType::Dialog);
}

void DialogBackButton::Refresh() {
    // Decided afresh from the open dialogs, not counted, so closing one keeps the entry while
    // another is still open.
    if (CanGoBack())
        backButtonService.Provide(BackButtonType::Dialog);
    else
        backButtonService.Remove(BackButtonType::Dialog);
}

void DialogBackButton::GoBack() {
    if (DialogBehavior* dialog = FirstOpen())
        dialog->GoBack();
}

DialogBehavior* DialogBackButton::FirstOpen() const {
    // When several are open, the order of Add decides. An empty handle is skipped before it is
    // dereferenced.
    const auto open = std::ranges::find_if(dialogs, [](const auto& dialog) { return dialog && dialog->IsOpen(); });
    return open != dialogs.end() ? open->Get() : nullptr;
}

}
