/*
 * Lets several parts of a level share one back arrow. Each registers a sender under a type, then
 * provides and removes entries of that type as it opens and closes.
 */
#pragma once

#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/Services/IBackButtonService.h"

#include <map>

namespace OstrelScript::PlayRecorder {
class IPlayRecorder;
}

namespace OstrelScript::Services {

class BackButtonService final : public Engine::Object,
                                public IBackButtonService,
                                public LevelSave::ILevelSave,
                                public LevelSave::IAfterLoad {
public:
    BackButtonService(SceneGuid::IGuidRepository& guids, PlayRecorder::IPlayRecorder& playRecorder);

    // Keeps only the address, so the sender must live as long as the service may look it up. A
    // second sender for the same type replaces the first.
    void Register(IBackButton& sender, BackButtonType type) override { indexToSender[type] = &sender; }
    void Provide(BackButtonType type) override;
    void Remove(BackButtonType type) override;
    /// Entries whose sender can no longer go back are dropped on the way.
    void GoBack() override;

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void AfterLoad() override;

    // As the arrow is shown and hidden. They do not hold snapshots back.
    Engine::Event<LevelSave::ILevelSave&> OnStartTransition;
    Engine::Event<LevelSave::ILevelSave&> OnEndTransition;

private:
    IBackButton* SenderOf(BackButtonType type) const;
    // True when any entry, not just the newest, has a sender that wants the arrow.
    bool ShowsButton() const;

    PlayRecorder::IPlayRecorder& playRecorder;
    /// Oldest first.
    std::vector<BackButtonType> backStack;
    // Not part of the save: a sender must be registered before loading to hear that its entry was
    // restored.
    std::map<BackButtonType, IBackButton*> indexToSender;
};

}
