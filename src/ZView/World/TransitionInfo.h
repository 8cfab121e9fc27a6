#pragma once

#include "ZView/World/ViewComponents.h"

namespace ZView {

enum class ViewTransitionState { None, Start, Finish };

enum class ViewTransition {
    None,
    CloseupEnter,
    CloseupExit,
    CloseupZoomEnter,
    CloseupZoomExit,
    InspectEnter,
    InspectExit,
    InspectZoomEnter,
    InspectZoomExit,
    Rotation,
    ItemRotation,
    MoveRoom,
    RotationManual,
    Item3dZoom,
};

/// The one-frame report that a change of view began or ended.
struct TransitionInfo {
    int fromViewId = 0;
    int toViewId = 0;
    CloseupLevel toLevel = CloseupLevel::NoCloseup;
    ViewTransitionState transitionState = ViewTransitionState::None;
    ViewTransition transitionType = ViewTransition::None;
    /// The view index that a finished rotation reached, not reduced.
    int rotatedToView = 0;
    /// Orders reports in logs.
    std::uint32_t counter = 0;

    /// Without views, from a room view to a room view.
    static TransitionInfo Start(ViewTransition type, const Level& from = {}, const Level& to = {}) {
        return {from.viewId, to.viewId, to.level, ViewTransitionState::Start, type};
    }
    static TransitionInfo Finish(ViewTransition type, const Level& from = {}, const Level& to = {}) {
        return {from.viewId, to.viewId, to.level, ViewTransitionState::Finish, type};
    }

    bool IsStart() const { return transitionState == ViewTransitionState::Start; }
    bool IsFinish() const { return transitionState == ViewTransitionState::Finish; }
    std::string ToString() const;
};

/// Marks a finish that is reported while the camera is still on its way out of a stack of close-ups.
struct EarlyFinish {
    bool isRepeatedOnArrival = false;
};

/// Marks the report that closes a normalisation: nothing that began before it will finish.
struct NormalizedTag {};

/// The kind of transition by which a view of that level is left.
ViewTransition GetTransitionType(CloseupLevel level);

}
