/*
 * Drives the dissolve amount of a renderer's materials over time: the materials are collected at
 * start, a routine then advances the progress once a frame, and one function writes it to them
 * all, flipped when reversed.
 */
#include "OstrelScript/ZBehaviour/DissolveBehaviour.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Reflection/Type.h"

namespace OstrelScript {

void DissolveBehaviour::Describe(Engine::Type<DissolveBehaviour>& type) {
    type.Field("meshRenderer", &DissolveBehaviour::meshRenderer).Field("reverse", &DissolveBehaviour::reverse);
}

void DissolveBehaviour::OnStart() {
    const auto own = meshRenderer->Materials();
    materials.assign(own.begin(), own.end());
    // A reversed object has to begin fully dissolved: progress 0 is written as amount 1.
    if (reverse)
        Show(0);
}

void DissolveBehaviour::Dissolve(float duration) {
    StartRoutine(Run(duration));
}

Engine::Routine DissolveBehaviour::Run(float duration) {
    // The last step may pass the end by up to a frame; the end value below settles it.
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += GetTime().DeltaTime();
        // A duration of zero would divide by zero, so it counts as finished at once.
        Show(duration > 0 ? elapsed / duration : 1);
        co_await Engine::NextFrame{};
    }
    Show(1);
}

void DissolveBehaviour::Show(float progress) {
    // Reversed, a progress of 0.25 is written as 0.75.
    for (const auto& material : materials)
        material->SetFloat(Engine::Material::DissolveAmount, reverse ? 1 - progress : progress);
}

}
