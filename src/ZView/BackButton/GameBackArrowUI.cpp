/*
 * Decides when the back arrow shows and passes back requests from its button and the device's key
 * on to the back-button service. The service's status and an override signal each set their own
 * flag, and `Refresh` combines the two into the arrow's visibility. Requests go through separate
 * gates in `GoBack`, which do not ask whether the arrow is visible.
 */
#include "ZView/BackButton/GameBackArrowUI.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Button.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Overrides/ServiceOverrides.h"
#include "OstrelScript/Services/GlobalInputLock.h"
#include "ZView/Overrides/OverrideComponents.h"
#include "ZView/World/SharedData.h"
#include "ZView/World/Texts.h"

namespace ZView {

using namespace OstrelScript;

namespace {

constexpr const char* SaveKey = "GameBackArrowUI";
/// Open menus get the device's back key first.
constexpr int BackKeyPriority = 1;

}

void GameBackArrowUI::Describe(Engine::Type<GameBackArrowUI>& type) {
    type.Field("button", &GameBackArrowUI::button)
        .Field("arrow", &GameBackArrowUI::arrow)
        .Field("animationPlayer", &GameBackArrowUI::animationPlayer)
        .Field("appearClip", &GameBackArrowUI::appearClip);
}

void GameBackArrowUI::Construct(Services::IBackButtonService& backButtons,
                                const Overrides::BackButtonInputOverride& buttonInputOverride,
                                Services::GlobalInputLock& inputLock, SharedData& sharedData,
                                Services::HardwareBackButtonSignal& backButtonSignal, IGuidRepository& guids) {
    // A GUID fixed in code gives this object the same identity in every run.
    guids.Add(Engine::Guid::Parse("fa416ad2-b6f4-44c0-8504-2ea5a64a91e0"), *this);
    backButtonService = &backButtons;
    inputOverride = &buttonInputOverride;
    globalInputLock = &inputLock;
    // Both handlers capture `this`, so the subscriptions are held in a member and belong to this
    // object.
    subscriptions.push_back(backButtons.OnBackButtonStatus.Subscribe([this](bool show) { OnBackButtonStatus(show); }));
    subscriptions.push_back(button->OnClick.Subscribe([this] { GoBack(); }));
    // Matches `isShown`, which is false until the first status or a load.
    Hide();
    sharedData.gameBackArrowUi = this;
    // Comes after the pointers are set, because `GoBack` uses them unchecked.
    backButtonSignal.Register(*this, BackKeyPriority);
}

void GameBackArrowUI::GoBack() {
    // This refusal is silent, while the two below are logged.
    if (!inputOverride->IsEnabled())
        return;
    if (!isInteractable)
        Engine::Log::Info("BackUI::OnBackClick: isInteractable is false");
    else if (!globalInputLock->AcquireLock())
        Engine::Log::Info("Failed to acquire lock, ignoring back");
    else
        backButtonService->GoBack();
}

void GameBackArrowUI::OnBackButtonStatus(bool show) {
    isShown = show;
    Refresh();
}

void GameBackArrowUI::SetOverride(const BackButton::BackButtonOverrideSignal& signal) {
    isInteractable = signal.isInteractable;
    // The flag is the reverse of the signal. `Show` set to true only lifts the block, so the arrow
    // still stays hidden while `isShown` is false.
    isShowOverride = !signal.Show;
    Refresh();
}

void GameBackArrowUI::Refresh() {
    if (isShown && !isShowOverride)
        Show();
    else
        Hide();
}

void GameBackArrowUI::Show() {
    // A repeated status would otherwise restart the appear animation on an arrow that is already
    // there.
    if (arrow->IsActiveSelf())
        return;
    arrow->SetActive(true);
    animationPlayer->PlayFromStart(appearClip);
}

void GameBackArrowUI::Hide() {
    arrow->SetActive(false);
}

void GameBackArrowUI::UpdateLevelData(LevelData& levelData, const IGuidRepository&) {
    // Saves what the service last asked for, not what is visible: an arrow hidden by an override
    // is still saved as shown.
    levelData.SetByType(SaveKey, isShown);
}

void GameBackArrowUI::LoadFromLevelData(const LevelData& levelData, const IGuidRepository&) {
    // Without a saved value the flag keeps its present state.
    if (const bool* saved = levelData.FindByType<bool>(SaveKey)) {
        isShown = *saved;
        Engine::Log::Info("Loading BackButtonArrowUI isShown:{}", ToText(isShown));
    }
}

}
