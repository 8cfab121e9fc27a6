#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class InputDevices;
class LineRenderer;
class Material;
class Physics;
class RenderWorld;
}

namespace Porvan::Effects {

/// Tells its renderer's material where the right mouse button hit something, and how long ago.
class ForceFieldTestBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<ForceFieldTestBehaviour>& type);
    void Construct(const Engine::InputDevices& devices, const Engine::RenderWorld& renderWorld, Engine::Physics& rays);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Cast();

    /// Seconds at a `speed` of 1.
    float period = 1;
    float speed = 1;

    const Engine::InputDevices* input = nullptr;
    const Engine::RenderWorld* world = nullptr;
    Engine::Physics* physics = nullptr;
    Engine::Handle<Engine::Material> material;
    /// Shows in the frame of a cast.
    Engine::Handle<Engine::LineRenderer> debugRay;
    float elapsedTime = 0;
    bool tap = false;
};

}
