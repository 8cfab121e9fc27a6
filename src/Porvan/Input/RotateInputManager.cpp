/*
 * Follows a contact from press to release and turns the room with it. The press handler only opens
 * a contact, and UpdateTick fills in its start, measures it and feeds the rotation frame by frame.
 * The release handler closes the rotation and may add a swipe on top. Meanwhile the raycaster is
 * switched off as soon as the contact can no longer be a tap.
 */
#include "Porvan/Input/RotateInputManager.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/InputActions.h"
#include "OstrelScript/CameraView/IViewStateMachine.h"
#include "OstrelScript/IInputBehaviour.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Services/EscService.h"

namespace Porvan::Input {

using namespace OstrelScript;

namespace {

/// Quarter-turns per pixel.
constexpr float Speed = 0.001f;
constexpr float MaxTimeToPress = 0.2f;
constexpr float MaxDistanceToPress = 10;
// Far below MaxDistanceToPress, so a contact can turn the room and still be a tap: 5 pixels
// sideways is a move, yet within the 10 allowed.
constexpr float MinDistanceToMove = 0.1f;

}

// The handlers and the registration hold `this`, and the collaborators are kept by reference, so
// the object must stay in place and the collaborators must outlive its use.
RotateInputManager::RotateInputManager(Engine::InputActionAsset& actions,
                                       CameraView::IViewStateMachine& viewStateMachine,
                                       Services::UpdateService& updateService,
                                       const CameraView::ViewSettings& viewSettings, IInputBehaviour& inputBehaviour,
                                       const Inventory::IInventorySubset& inventory, const Services::EscService& menus,
                                       const Engine::Time& time)
    : position(actions.GetAction("SwipeContact/ContactPosition")),
      viewStateMachine(viewStateMachine),
      viewSettings(viewSettings),
      inputBehaviour(inputBehaviour),
      inventory(inventory),
      menus(menus),
      time(time) {
    Engine::InputAction& press = actions.GetAction("SwipeContact/ContactPress");
    subscriptions.push_back(press.started.Subscribe([this](const Engine::InputContext&) { OnContactStart(); }));
    subscriptions.push_back(
        press.canceled.Subscribe([this](const Engine::InputContext& context) { OnContactEnd(!context.interrupted); }));
    updateService.Register(*this);
}

ContactPoint RotateInputManager::Now() const {
    return {position.ReadPosition(), time.Now()};
}

// No position is read here: `start` stays empty until an update records it. Enabling the raycaster
// undoes what a long or wandering earlier contact did.
void RotateInputManager::OnContactStart() {
    contact = Contact{};
    inputBehaviour.EnableRaycaster();
}

void RotateInputManager::UpdateTick(float) {
    // A contact spent wholly under the item display or a menu never gets a start, and so can't end
    // as a swipe.
    if (!contact || inventory.IsOpen() || menus.CanGoBack())
        return;
    const ContactPoint now = Now();
    if (!contact->start) {
        contact->start = now;
        contact->lastX = now.position.x;
        viewStateMachine.RotationStart();
    } else if (contact->isMove) {
        // `lastX` stays at the start until the first turn, so the movement that crossed the
        // threshold isn't lost. From 100, a frame at 105 only sets `isMove`; the next at 110 turns
        // by (110 - 100) * 0.001 = 0.01.
        viewStateMachine.RotateDiff((now.position.x - contact->lastX) * Speed);
        contact->lastX = now.position.x;
    } else {
        contact->isMove = std::abs(now.position.x - contact->start->position.x) > MinDistanceToMove;
    }

    // Time or distance alone is enough. `mayBeTap` is cleared with it, so the raycaster is
    // disabled at most once per contact.
    if (contact->mayBeTap && (now.time - contact->start->time > MaxTimeToPress ||
                              glm::distance(now.position, contact->start->position) > MaxDistanceToPress)) {
        contact->mayBeTap = false;
        inputBehaviour.DisableRaycaster();
    }
}

void RotateInputManager::OnContactEnd(bool isRelease) {
    // Copied before the reset, which destroys the stored contact.
    const std::optional<ContactPoint> start = contact ? contact->start : std::nullopt;
    contact.reset();
    // Called for every ending, even an interrupted one, and before any swipe, so that the
    // quarter-turn begins after the drag is closed.
    viewStateMachine.RotationFinish();

    const Swipe swipe = start && isRelease ? RecognizeSwipe(*start, Now(), viewSettings) : Swipe::None;
    if (swipe == Swipe::Left)
        SwipeLeft();
    else if (swipe == Swipe::Right)
        SwipeRight();
}

// The directions cross over: a finger going left, say from x 500 to 200, calls RotateRight.
void RotateInputManager::SwipeLeft() {
    viewStateMachine.RotateRight();
}

void RotateInputManager::SwipeRight() {
    viewStateMachine.RotateLeft();
}

}
