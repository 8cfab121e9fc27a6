/*
 * Passes swipes on as camera turns or as a press of the back button, each behind its own switch.
 * The switches are read at every swipe, so a change counts from the next one.
 */
#include "OstrelScript/CameraView/ViewInputController.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/CameraView/IViewStateMachine.h"
#include "OstrelScript/Services/IBackButtonService.h"

namespace OstrelScript::CameraView {

void ViewInputController::Describe(Engine::Type<ViewInputController>& type) {
    type.Method("OnSwipeDown", &ViewInputController::OnSwipeDown)
        .Method("OnSwipeRight", &ViewInputController::OnSwipeRight)
        .Method("OnSwipeLeft", &ViewInputController::OnSwipeLeft);
}

// Must run before the first swipe that gets past its switch, since the handlers use both pointers
// unchecked. Neither object is owned.
void ViewInputController::Construct(IViewStateMachine& view, Services::IBackButtonService& back) {
    viewStateMachine = &view;
    backButtonService = &back;
}

void ViewInputController::OnSwipeDown() {
    if (IsBackButtonEnabled)
        backButtonService->GoBack();
}

void ViewInputController::OnSwipeRight() {
    if (!IsRotationEnabled)
        return;
    // The log names the turn of the view, not the direction of the swipe.
    Engine::Log::Info("Rotating Left Press");
    viewStateMachine->RotateLeft();
}

void ViewInputController::OnSwipeLeft() {
    if (!IsRotationEnabled)
        return;
    Engine::Log::Info("Rotating Right Press");
    viewStateMachine->RotateRight();
}

}
