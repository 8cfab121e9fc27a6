/*
 * Turns the room by a quarter when a whole contact proves to be a swipe. The press stores a start
 * point, and the release takes it back, has it judged and passes the result on. Nothing happens in
 * between, so the room doesn't follow the finger.
 */
#include "Porvan/Input/SwipeInputManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputActions.h"
#include "OstrelScript/CameraView/IViewStateMachine.h"

namespace Porvan::Input {

using namespace OstrelScript::CameraView;

SwipeInputManager::SwipeInputManager(Engine::InputActionAsset& actions, const ViewSettings& viewSettings,
                                     IViewStateMachine& viewStateMachine, const Engine::Time& time)
    : viewStateMachine(viewStateMachine) {
    Engine::InputAction& press = actions.GetAction("SwipeContact/ContactPress");
    // Copied into both handlers, but it holds `time` and the position action by reference, so
    // these must outlive the subscriptions.
    const auto now = [&time, &position = actions.GetAction("SwipeContact/ContactPosition")] {
        return ContactPoint{position.ReadPosition(), time.Now()};
    };
    subscriptions.push_back(press.started.Subscribe([this, now](const Engine::InputContext&) { start = now(); }));
    subscriptions.push_back(press.canceled.Subscribe([this, now, &viewSettings](const Engine::InputContext& context) {
        // The exchange empties `start` even when the contact was interrupted, so a later release
        // can't reuse an old point.
        if (const auto from = std::exchange(start, std::nullopt); from && !context.interrupted)
            Perform(RecognizeSwipe(*from, now(), viewSettings));
    }));
}

// Swipe::None falls through and leaves the room as it is.
void SwipeInputManager::Perform(Swipe swipe) {
    if (swipe == Swipe::Left)
        SwipeLeft();
    else if (swipe == Swipe::Right)
        SwipeRight();
}

// Crosses over as in RotateInputManager: a swipe left calls RotateRight. The two should change
// together.
void SwipeInputManager::SwipeLeft() {
    Engine::Log::Info("left");
    viewStateMachine.RotateRight();
}

void SwipeInputManager::SwipeRight() {
    Engine::Log::Info("right");
    viewStateMachine.RotateLeft();
}

}
