/*
 * Keeps a flag for each kind of view movement and turns overlapping movements into one start event
 * and one end event. ReportTransition hands a report to StartTransition or EndTransition, which
 * set the flag through Mark and then bring inTransition up to date. The event is raised last, so
 * listeners already see the new state.
 */
#include "ZView/Reporting/ViewTransitionReporter.h"

#include "Engine/Core/Error.h"
#include "OstrelScript/SceneGuid/IGuidRepository.h"
#include "ZView/World/Texts.h"

namespace ZView {

ViewTransitionReporter::ViewTransitionReporter(IGuidRepository& guids) {
    guids.Add(Engine::Guid::Parse("a60f9f9b-38ac-446b-a899-05209cc270be"), *this);
}

bool ViewTransitionReporter::IsTransitioning() const {
    return inInspect || inCloseupTransition || inRotation || isMovingRoom || isRotateManual;
}

// With Inspect under way, starting Rotation sets a second flag but raises nothing, because
// std::exchange returns the old true. Mark comes first, so a type it refuses throws before
// inTransition changes.
void ViewTransitionReporter::StartTransition(TransitionType type) {
    Mark(type, true);
    if (!std::exchange(inTransition, true))
        OnStartTransition.Raise(*this);
}

void ViewTransitionReporter::EndTransition(TransitionType type) {
    Mark(type, false);
    // Worked out anew from the flags: with Inspect and Rotation both set, ending Rotation leaves
    // this true, and the end event waits until Inspect ends too.
    inTransition = IsTransitioning();
    if (!inTransition)
        OnEndTransition.Raise(*this);
}

void ViewTransitionReporter::Mark(TransitionType type, bool isActive) {
    switch (type) {
    case TransitionType::Inspect:
        inInspect = isActive;
        break;
    case TransitionType::CloseupTransition:
        inCloseupTransition = isActive;
        // A rotation that a close-up cuts short never finishes.
        if (isActive)
            inRotation = isRotateManual = false;
        break;
    case TransitionType::Rotation:
        inRotation = isActive;
        break;
    case TransitionType::RoomTransition:
        isMovingRoom = isActive;
        break;
    case TransitionType::RotateManual:
        isRotateManual = isActive;
        break;
    // Normalize has no flag and lands here as well, so ReportTransition has to handle it before it
    // calls the other two.
    default:
        throw Engine::Error("transitionType: {} is out of range", static_cast<int>(type));
    }
}

void ViewTransitionReporter::ReportTransition(TransitionType type, bool isStarting) {
    if (type == TransitionType::Normalize)
        inTransition = inInspect = inCloseupTransition = inRotation = isMovingRoom = isRotateManual = false;
    else if (isStarting)
        StartTransition(type);
    else
        EndTransition(type);
}

std::string ViewTransitionReporter::ToString() const {
    std::string text = fmt::format("ViewTransition:: inTransition: {},", ToText(inTransition));
    for (const auto& [name, isSet] : {std::pair{"inRotation", inRotation},
                                      {"isRotateManual", isRotateManual},
                                      {"inCloseup", inCloseupTransition},
                                      {"inInspect", inInspect},
                                      {"isMovingRoom", isMovingRoom}}) {
        if (isSet)
            text += fmt::format(" {}: {},", name, ToText(isSet));
    }
    return text;
}

}
