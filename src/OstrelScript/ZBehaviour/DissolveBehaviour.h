/*
 * Declares a component that fades the materials of its renderer over a given duration.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Material;
class Renderer;
}

namespace OstrelScript {

/// Makes an object dissolve away or, reversed, appear.
class DissolveBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<DissolveBehaviour>& type);

    void Dissolve(float duration);

private:
    void OnStart() override;

    Engine::Routine Run(float duration);
    void Show(float progress);

    Engine::Handle<Engine::Renderer> meshRenderer;
    bool reverse = false;

    // Empty until `OnStart` has run, so a fade has nothing to write to before that.
    std::vector<std::shared_ptr<Engine::Material>> materials;
};

}
