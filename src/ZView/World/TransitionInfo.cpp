/*
 * Writes a transition report as one line of text, and maps the level of a view to the kind of
 * transition that leaves it. `EntityBuilder::ReportInstantExit` uses that mapping to label both
 * the start and the finish of an exit that takes no time.
 */
#include "ZView/World/TransitionInfo.h"

#include "Engine/Reflection/Enum.h"

namespace ZView {

std::string TransitionInfo::ToString() const {
    using Engine::EnumName;
    // `rotatedToView` is not part of the text.
    return fmt::format("TransitionInfo: {} {} lvl:{} fId:{} tId:{} counter:{}", EnumName(transitionType),
                       EnumName(transitionState), EnumName(toLevel), fromViewId, toViewId, counter);
}

// The three close-up depths share one kind of exit, while a zoomed view has a kind of its own. A
// level without a case here gives `None`, and its instant exit is then reported under that kind.
ViewTransition GetTransitionType(CloseupLevel level) {
    switch (level) {
    case CloseupLevel::NoCloseup:
        return ViewTransition::Rotation;
    case CloseupLevel::CloseupLevel1:
    case CloseupLevel::CloseupLevel2:
    case CloseupLevel::CloseupLevel3:
        return ViewTransition::CloseupExit;
    case CloseupLevel::InspectItem:
        return ViewTransition::InspectExit;
    case CloseupLevel::InspectItemZoomed:
        return ViewTransition::InspectZoomExit;
    case CloseupLevel::CloseupZoomed:
        return ViewTransition::CloseupZoomExit;
    default:
        return ViewTransition::None;
    }
}

}
