/*
 * Drives a card's visibility through two separate controls: the holder object's active flag and
 * the dissolve amount of the card's material. Showing a holder resets it to empty, after which the
 * card is either set at once or brought in over several frames by the routine. A separate text
 * component formats collected and total counts, which it reads once when constructed.
 */
#include "Porvan/LevelSelect/CardBehaviours.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"
#include "Porvan/Save/CardCollection.h"

namespace Porvan::Menu {

using namespace Engine;

void CardDisplayBehaviour::Describe(Type<CardDisplayBehaviour>& type) {
    type.Field("meshRenderer", &CardDisplayBehaviour::meshRenderer);
}

void CardDisplayBehaviour::ShowHolder() {
    // Emptied before activation, so that a card left from earlier use does not show.
    SetDissolve(1);
    Owner().SetActive(true);
}

void CardDisplayBehaviour::SetCardActive(bool isActive, const Handle<Material>& material) {
    // The material goes first because SetDissolve writes to whichever one the renderer then holds.
    meshRenderer->SetMaterial(material);
    SetDissolve(isActive ? 0.0f : 1.0f);
}

void CardDisplayBehaviour::SetDissolve(float amount) {
    meshRenderer->GetMaterial().SetFloat(Material::DissolveAmount, amount);
}

Routine CardDisplayBehaviour::DissolveRoutine(float duration) {
    // Above this hardly anything of the card shows.
    constexpr float FirstAmount = 0.8f;
    SetDissolve(1);
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += GetTime().DeltaTime();
        // With a duration of 1, the amount is 0.6 after 0.25 seconds. At zero duration the
        // comparison fails, which avoids the division and shows the card whole.
        SetDissolve(elapsed < duration ? FirstAmount * (1 - elapsed / duration) : 0);
        co_await NextFrame{};
    }
    SetDissolve(0);
}

void CardCountTextBehaviour::Describe(Type<CardCountTextBehaviour>& type) {
    type.Field("character", &CardCountTextBehaviour::character).Field("text", &CardCountTextBehaviour::text);
}

void CardCountTextBehaviour::Construct(const CardCollection& cardCollection) {
    const int number = static_cast<int>(character);
    SetText(cardCollection.GetCollectedCount(number), cardCollection.GetCardCount(number));
}

void CardCountTextBehaviour::SetText(int count, int max) {
    text->SetText(fmt::format("{}/{}", count, max));
}

}
