/*
 * Connects the level's back stack to the camera's view states. `Show` and `Hide` set a flag and
 * then add or remove the stack entry, while going back just asks the state machine to exit. The
 * flag is saved with the level.
 */
#include "OstrelScript/Services/ViewStateBackButton.h"

#include "Engine/Core/Error.h"
#include "OstrelScript/CameraView/IViewStateMachine.h"
#include "OstrelScript/LevelSave/LevelData.h"

namespace OstrelScript {

using Services::BackButtonType;

namespace {

constexpr const char* SaveKey = "ViewStateBackButton";

}

void ViewStateBackButton::InjectInit(Services::IBackButtonService& backButtonService,
                                     CameraView::IViewStateMachine& view, SceneGuid::IGuidRepository& guids) {
    backButton = &backButtonService;
    viewStateMachine = &view;
    guids.Add(Engine::Guid::Parse("41c44632-df5c-4c1c-ab87-485d9971fe65"), *this);
    backButton->Register(*this, BackButtonType::ViewState);
}

void ViewStateBackButton::Show() {
    // Set before the service is called, so that it gets the new answer if it asks `ShowBackButton`
    // meanwhile.
    isInCloseup = true;
    backButton->Provide(BackButtonType::ViewState);
}

void ViewStateBackButton::Hide() {
    isInCloseup = false;
    backButton->Remove(BackButtonType::ViewState);
}

void ViewStateBackButton::Exit() {
    viewStateMachine->Exit();
}

void ViewStateBackButton::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository&) {
    levelData.SetByType(SaveKey, isInCloseup);
}

void ViewStateBackButton::LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository&) {
    const bool* saved = levelData.FindByType<bool>(SaveKey);
    // Tests the pointer, not the value: a saved false is a valid entry.
    if (!saved)
        throw Engine::Error("The level save has no entry for {}", SaveKey);
    // Restores the flag alone; the stack entry is not provided here.
    isInCloseup = *saved;
}

}
