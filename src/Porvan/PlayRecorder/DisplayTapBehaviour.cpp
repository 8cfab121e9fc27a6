/*
 * Marks replayed taps and shows action texts for a short time. While enabled, it listens to the
 * record player's two events; each one places or fills its widget and starts a routine that hides
 * it again.
 */
#include "Porvan/PlayRecorder/DisplayTapBehaviour.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "Porvan/PlayRecorder/RecordPlayerService.h"

namespace Porvan::Menu {

using namespace Engine;

namespace {

constexpr float PointSeconds = 0.65f;
constexpr float TextSeconds = 1.25f;

// The handle is taken by value because the routine goes on after its caller has returned, when a
// reference to a temporary handle would be dead.
Routine ShowFor(Handle<SceneObject> object, float seconds) {
    object->SetActive(true);
    co_await WaitSeconds{seconds};
    object->SetActive(false);
}

}

void DisplayTapBehaviour::Describe(Type<DisplayTapBehaviour>& type) {
    type.Field("point", &DisplayTapBehaviour::point).Field("text", &DisplayTapBehaviour::text);
}

void DisplayTapBehaviour::Construct(const OstrelScript::CameraView::CameraSelector& cameras,
                                    PlayRecorder::RecordPlayerService& player) {
    cameraSelector = &cameras;
    playerService = &player;
}

void DisplayTapBehaviour::OnEnable() {
    // The callbacks capture this, so the subscriptions must not outlive the component; OnDisable
    // clears them.
    subscriptions.push_back(playerService->OnTap.Subscribe([this](const Vector3& position) { ShowPoint(position); }));
    subscriptions.push_back(
        playerService->OnActionText.Subscribe([this](const std::string& message) { ShowText(message); }));
}

// Both widgets start hidden, whatever state the scene gave them, until the first event arrives.
void DisplayTapBehaviour::OnStart() {
    point->Owner().SetActive(false);
    text->Owner().SetActive(false);
}

void DisplayTapBehaviour::ShowPoint(const Vector3& worldPoint) {
    const Vector3 onScreen = cameraSelector->WordToScreenPoint(worldPoint);
    // Only x and y are kept; the depth from the conversion is replaced by 0 for the flat widget.
    point->GetTransform().SetPosition({onScreen.x, onScreen.y, 0});
    StartRoutine(ShowFor(point->Owner(), PointSeconds));
}

void DisplayTapBehaviour::ShowText(const std::string& message) {
    text->SetText(message);
    StartRoutine(ShowFor(text->Owner(), TextSeconds));
}

}
