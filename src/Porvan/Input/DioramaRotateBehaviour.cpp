/*
 * Turns one contact at a time into carousel movement. The press handlers set and clear the contact
 * flags, and OnUpdate follows the finger while a contact is live. OnContactEnd then hands over
 * either to the selector's own finishing step or to a swipe. The flags and the two stored
 * positions are the only state that passes between these steps.
 */
#include "Porvan/Input/DioramaRotateBehaviour.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/InputActions.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Services/EscService.h"
#include "Porvan/Input/Swipe.h"
#include "Porvan/LevelSelect/DioramaSelector.h"

namespace Porvan::Input {

using Engine::InputContext;

void DioramaRotateBehaviour::Describe(Engine::Type<DioramaRotateBehaviour>& type) {
    type.Field("speed", &DioramaRotateBehaviour::speed);
}

// Must run before InputEnable, InputDisable, the swipes or a contact, since they use the pointers
// set here without a null test. The started handler keeps a reference to `menus`, and the others
// are kept as pointers, so all four arguments must outlive this component's subscriptions.
void DioramaRotateBehaviour::Construct(Engine::InputActionAsset& actions, Menu::DioramaSelector& selector,
                                       const OstrelScript::CameraView::ViewSettings& settings,
                                       const OstrelScript::Services::EscService& menus) {
    press = &actions.GetAction("SwipeContact/ContactPress");
    position = &actions.GetAction("SwipeContact/ContactPosition");
    dioramaSelector = &selector;
    viewSettings = &settings;
    subscriptions.push_back(press->started.Subscribe([this, &menus](const InputContext&) {
        // The first is the level selector itself, and any other a dialog that covers the carousel.
        contact = newContact = menus.OpenCount() <= 1;
    }));
    // An interrupted contact still ends, but not as a release, so it can't become a swipe.
    subscriptions.push_back(
        press->canceled.Subscribe([this](const InputContext& context) { OnContactEnd(!context.interrupted); }));
    InputEnable();
}

void DioramaRotateBehaviour::InputEnable() {
    press->Enable();
    position->Enable();
}

void DioramaRotateBehaviour::InputDisable() {
    press->Disable();
    position->Disable();
}

void DioramaRotateBehaviour::SwipeLeft() {
    dioramaSelector->Previous();
}

void DioramaRotateBehaviour::SwipeRight() {
    dioramaSelector->Next();
}

void DioramaRotateBehaviour::OnUpdate() {
    if (!contact)
        return;
    const Engine::Vector2 now = position->ReadPosition();
    // The first frame only records where the finger is. `lastPosition` still belongs to the
    // previous contact then, and a difference from it would make the carousel jump.
    if (std::exchange(newContact, false))
        startPosition = now;
    else
        dioramaSelector->RotateDiff(speed * (lastPosition.x - now.x));
    lastPosition = now;
}

void DioramaRotateBehaviour::OnContactEnd(bool isRelease) {
    // A press refused because a dialog was open never set `contact`, so its end is dropped here
    // and the selector is left alone.
    if (!std::exchange(contact, false))
        return;
    // A contact counts as begun at launch, so soon none is quick enough: a swipe would turn against its own drag.
    const ContactPoint start{startPosition, 0};
    const ContactPoint end{position->ReadPosition(), GetTime().Now()};
    // Each exit through this test calls FinishRotation, so a drag isn't left between rooms.
    if (!isRelease || glm::length(startPosition) <= 1 || !IsQuickAndLong(start, end, *viewSettings)) {
        dioramaSelector->FinishRotation();
        return;
    }
    const Swipe swipe = RecognizeSwipe(start, end, *viewSettings);
    if (swipe == Swipe::Left)
        SwipeLeft();
    else if (swipe == Swipe::Right)
        SwipeRight();
}

}
