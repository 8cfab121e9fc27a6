#pragma once

#include "Engine/Core/Object.h"
#include "OstrelScript/IViewTransitionReporter.h"
#include "ZView/Save/Saving.h"

namespace ZView {

enum class TransitionType { Inspect, CloseupTransition, Rotation, RoomTransition, RotateManual, Normalize };

/// Knows whether the view is on the move, and holds level snapshots back while it is. It saves nothing itself.
class ViewTransitionReporter final : public Engine::Object,
                                     public IViewTransitionReporter,
                                     public OstrelScript::LevelSave::ILevelSaveAmbush {
public:
    explicit ViewTransitionReporter(IGuidRepository& guids);

    bool IsTransitioning() const override;

    /// Raises the start event unless something is under way already.
    void StartTransition(TransitionType type);
    /// Raises the end event if nothing is left, whether or not this had started.
    void EndTransition(TransitionType type);
    void Mark(TransitionType type, bool isActive);
    /// `Normalize` forgets every transition and raises nothing.
    void ReportTransition(TransitionType type, bool isStarting);

    void UpdateLevelData(LevelData&, const IGuidRepository&) override {}
    void LoadFromLevelData(const LevelData&, const IGuidRepository&) override {}

    std::string ToString() const;

private:
    bool inTransition = false;
    bool inInspect = false;
    bool inCloseupTransition = false;
    bool inRotation = false;
    bool isMovingRoom = false;
    bool isRotateManual = false;
};

}
