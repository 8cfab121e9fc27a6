/*
 * Reads the carousel's position every frame and reduces it to a phase from 0 to 1, which one
 * component uses to place its object and the other to set its text's opacity. Neither keeps
 * animation state, so both follow the carousel directly in either direction.
 */
#include "Porvan/LevelSelect/DioramaDecorations.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"
#include "Porvan/LevelSelect/DioramaSelector.h"

namespace Porvan::Menu {

namespace {

float Phase(const DioramaSelector& selector) {
    // Just over a room, so that a whole room is the end of one period and not the start of the next.
    constexpr float Period = 1.00001f;
    // Doubling and clamping hold the value at 1 for the first half: position 1.25 gives 1, 1.75
    // gives about 0.5, and 2 gives nearly 0.
    return std::clamp(2 * (1 - std::fmod(selector.Position(), Period)), 0.0f, 1.0f);
}

}

void DioramaCardMoverBehaviour::Describe(Engine::Type<DioramaCardMoverBehaviour>& type) {
    type.Field("startPosition", &DioramaCardMoverBehaviour::startPosition)
        .Field("endPosition", &DioramaCardMoverBehaviour::endPosition);
}

void DioramaCardMoverBehaviour::OnUpdate() {
    // Phase 1 puts the object at endPosition, phase 0 at startPosition.
    GetTransform().SetPosition(glm::mix(startPosition->Position(), endPosition->Position(), Phase(*dioramaSelector)));
}

void DioramaCardTextTransparentBehaviour::Describe(Engine::Type<DioramaCardTextTransparentBehaviour>& type) {
    type.Field("minAlpha", &DioramaCardTextTransparentBehaviour::minAlpha)
        .Field("maxAlpha", &DioramaCardTextTransparentBehaviour::maxAlpha);
}

void DioramaCardTextTransparentBehaviour::Construct(const DioramaSelector& selector) {
    dioramaSelector = &selector;
    text = &Owner().RequireComponent<Engine::Text>();
}

void DioramaCardTextTransparentBehaviour::OnUpdate() {
    Engine::Color color = text->GetColor();
    color.a = std::lerp(minAlpha, maxAlpha, Phase(*dioramaSelector));
    text->SetColor(color);
}

}
