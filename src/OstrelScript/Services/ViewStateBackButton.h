/*
 * Declares the back-stack client for opened views. One flag answers both whether it can go back
 * and whether the arrow shows, and a save carries that flag along.
 */
#pragma once

#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/Services/IBackButtonService.h"

namespace OstrelScript::CameraView {
class IViewStateMachine;
}

namespace OstrelScript {

/// While a close-up or an inspection is open, makes the back arrow lead out of it.
class ViewStateBackButton final : public Engine::Object, public Services::IBackButton, public LevelSave::ILevelSave {
public:
    // Must run before `Show`, `Hide` or `Exit`, which use the two pointers without a check.
    void InjectInit(Services::IBackButtonService& backButtonService, CameraView::IViewStateMachine& view,
                    SceneGuid::IGuidRepository& guids);

    void Show();
    void Hide();

    bool CanGoBack() const override { return isInCloseup; }
    bool ShowBackButton() const override { return isInCloseup; }
    // Leaves the flag and the stack entry as they are; `Hide` is what clears both.
    void GoBack() override { Exit(); }
    void OnButtonClick() { Exit(); }
    void Exit();

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    /// The entry must be there.
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

private:
    // Not owned, like the state machine below; both are null until `InjectInit`.
    Services::IBackButtonService* backButton = nullptr;
    CameraView::IViewStateMachine* viewStateMachine = nullptr;
    bool isInCloseup = false;
};

}
