/*
 * Fades a black image out frame by frame before switching its object off, and restarts a notice
 * when a room fails to open.
 */
#include "Porvan/Menu/Overlays.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/UIImage.h"

namespace Porvan::Menu {

void BlackScreenBehaviour::Describe(Engine::Type<BlackScreenBehaviour>& type) {
    type.Field("blackScreen", &BlackScreenBehaviour::blackScreen).Field("fadeTime", &BlackScreenBehaviour::fadeTime);
}

Engine::Routine BlackScreenBehaviour::Fade() {
    // With a `fadeTime` of 0 the loop is skipped, so nothing is divided by zero and the object is
    // deactivated at once.
    for (float timeLeft = fadeTime; timeLeft > 0;) {
        timeLeft -= GetTime().DeltaTime();
        // The last frame tends to overshoot: with 0.01 s left, a frame of 0.016 s gives -0.006,
        // which is drawn as an alpha of 0.
        blackScreen->SetColor({0, 0, 0, std::max(timeLeft, 0.0f) / fadeTime});
        co_await Engine::NextFrame{};
    }
    Owner().SetActive(false);
}

}

namespace Porvan {

void ErrorMessagePopup::Describe(Engine::Type<ErrorMessagePopup>& type) {
    type.Field("roomNotOpened", &ErrorMessagePopup::roomNotOpened);
}

void ErrorMessagePopup::RoomNotOpened() {
    Engine::Log::Info("ErrorPopup: RoomNotOpened");
    // Shown afresh, for as long as ever, when it is already up.
    roomNotOpened->SetActive(false);
    roomNotOpened->SetActive(true);
}

}
