#pragma once

#include "ZView/Save/Saving.h"
#include "ZView/Save/ViewSaveData.h"
#include "ZView/Triggers/TriggerComponents.h"
#include "ZView/World/EcsFilterExtensions.h"

#include <map>

namespace OstrelScript::CameraView {
class CameraSelector;
}

namespace OstrelScript::Services {
struct GameStatus;
}

namespace ZView {

class ViewTransitionReporter;

/// Saves where the camera is: the room view and the close-ups on top of it. A loaded level starts at rest.
class ViewLevelSave final : public Engine::Object, public ILevelSave, public IBeforeLoad {
public:
    ViewLevelSave(Engine::EntityWorld& world, IGuidRepository& guids, OstrelScript::Services::GameStatus& gameStatus,
                  OstrelScript::CameraView::CameraSelector& cameras, ViewTransitionReporter& reporter);

    void UpdateLevelData(LevelData& levelData, const IGuidRepository&) override;
    void CheckLevelData(const LevelData& levelData, const IGuidRepository&) const override;
    void LoadFromLevelData(const LevelData& levelData, const IGuidRepository&) override;

    /// While the camera moves, the view in which it will come to rest.
    ViewSaveData SaveView();
    /// Replaces every view and camera move. Throws, with nothing changed, when the record does not fit the level.
    void LoadBaseView(const ViewSaveData& saved);

private:
    struct SavedCloseup {
        const CloseupsViewSaveData& data;
        const IViewObject& object;
    };

    void UpdateCloseupGuids();
    /// The saved close-ups from the room up to the current one; throws when they are no such stack.
    std::vector<SavedCloseup> ReadStack(const ViewSaveData& saved) const;

    Engine::EntityWorld& world;
    const IGuidRepository& guids;
    OstrelScript::Services::GameStatus& gameStatus;
    OstrelScript::CameraView::CameraSelector& cameras;
    ViewTransitionReporter& reporter;
    Filter<CurrentViewTag> current{world};
    Filter<CloseupInfo> viewObjects{world};
    /// By instance id.
    std::map<int, Engine::Guid> closeupGuids;
};

}
