#include "Porvan/Menu/Overlays.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/UIImage.h"

namespace Porvan::Menu {

void BlackScreenBehaviour::Describe(Engine::Type<BlackScreenBehaviour>& type) {
    type.Field("blackScreen", &BlackScreenBehaviour::blackScreen).Field("fadeTime", &BlackScreenBehaviour::fadeTime);
}

Engine::Routine BlackScreenBehaviour::Fade() {
    for (float timeLeft = fadeTime; timeLeft > 0;) {
        timeLeft -= GetTime().DeltaTime();
        blackScreen->SetColor({0, 0, 0, std::max(timeLeft, 0.0f) / fadeTime});
        co_await Engine::NextFrame{};
    }
    Owner().SetActive(false);
}

}
