#pragma once

#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/Services/IBackButtonService.h"
#include "OstrelScript/UI/DialogData.h"
#include "OstrelScript/UI/TextTyper.h"

namespace Engine {
class AnimationClip;
class AnimationPlayer;
class UIImage;
}

namespace OstrelScript::Overrides {
class IOverridesManager;
}

namespace OstrelScript::PlayRecorder {
class IPlayRecorder;
}

namespace OstrelScript::UI {

class DialogBackButton;

struct DialogBehaviorData {
    bool isEnabled = false;
    int index = 0;
    std::vector<DialogData> dialogs;

    static void Describe(Engine::Type<DialogBehaviorData>& type);
};

/// Pages of typed text beside a character. While it is open the level's controls are overridden off.
class DialogBehavior : public Engine::Component,
                       public IUpdateReceiver,
                       public Services::IBackButton,
                       public LevelSave::ILevelSave,
                       public LevelSave::IBeforeLoad {
public:
    static void Describe(Engine::Type<DialogBehavior>& type);
    void Construct(Services::UpdateService& updateService, const Text::TextSettings& settings,
                   DialogBackButton& sharedBackButton, Overrides::IOverridesManager& overrides,
                   PlayRecorder::IPlayRecorder& recorder, SceneGuid::IGuidRepository& guids);

    /// Replaces the pages of an open dialog. Throws when there is no page at the index.
    void Show(std::vector<DialogData> pages, int startIndex);
    bool IsOpen() const { return isEnabled; }
    bool HasNextPage() const { return index + 1 < std::ssize(dialogData); }

    // These do nothing while it is closed.
    void SkipButtonPress();
    void NextButtonPress();
    void CloseButtonPress();

    bool EnableUpdate() const final { return isEnabled; }
    bool UseUnscaledTime() const final { return true; }
    void UpdateTick(float dt) override;

    bool ShowBackButton() const final { return false; }
    bool CanGoBack() const final { return isEnabled; }
    void GoBack() final;

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) final;
    void CheckLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) const final;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) final;

    /// False for a page turn and true for the close. Monologs raise none of these three.
    Engine::Event<bool> OnNextDialog;
    // They hold no snapshot back, since an open dialog is saved.
    Engine::Event<DialogBehavior&> OnStartTransition;
    Engine::Event<DialogBehavior&> OnEndTransition;

protected:
    /// What a kind of dialog is saved under.
    struct SaveIdentity {
        const char* key;
        const char* guid;
    };

    /// Shows the page and takes the back button, but overrides nothing.
    void Open(std::vector<DialogData> pages, int startIndex);

    Engine::Handle<Engine::AnimationPlayer> animationPlayer;
    Engine::Handle<Engine::Text> dialogText;
    const Text::TextSettings* textSettings = nullptr;

private:
    virtual SaveIdentity Identity() const;
    virtual TextTyper MakeTyper() const;
    virtual void PlayAnimation(const Engine::Handle<Engine::AnimationClip>& clip);
    virtual void Restore(const DialogBehaviorData& saved);
    virtual void OnClosed();

    const DialogData& Page() const { return dialogData[static_cast<std::size_t>(index)]; }
    const DialogBehaviorData* FindSaved(const LevelSave::LevelData& levelData) const;
    void ShowPage();
    void ShowButton();
    void LeavePage();
    void Shut();

    Engine::Handle<Engine::AnimationClip> appearLeft;
    Engine::Handle<Engine::AnimationClip> appearRight;
    Engine::Handle<Engine::UIImage> leftCharacter;
    Engine::Handle<Engine::UIImage> rightCharacter;
    Engine::Handle<Engine::SceneObject> nextButton;
    Engine::Handle<Engine::SceneObject> closeButton;

    bool isEnabled = false;
    int index = 0;
    std::vector<DialogData> dialogData;
    TextTyper textTyper;
    /// It stays until the next template page replaces it.
    Engine::Handle<Engine::SceneObject> instantiatedTemplate;

    DialogBackButton* backButton = nullptr;
    Overrides::IOverridesManager* overrideManager = nullptr;
    PlayRecorder::IPlayRecorder* playRecorder = nullptr;
};

/// The one entry of the back stack that dialog and monolog share. It leads to the first of them that is open.
class DialogBackButton final : public Services::IBackButton {
public:
    explicit DialogBackButton(Services::IBackButtonService& backButtonService);

    void Add(DialogBehavior& dialog) { dialogs.emplace_back(dialog); }
    /// After one of them has opened or closed.
    void Refresh();

    bool ShowBackButton() const override { return false; }
    bool CanGoBack() const override { return FirstOpen() != nullptr; }
    void GoBack() override;

private:
    DialogBehavior* FirstOpen() const;

    Services::IBackButtonService& backButtonService;
    std::vector<Engine::Handle<DialogBehavior>> dialogs;
};

}
