#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class RenderWorld;

enum class LightType {
    /// Shines along its +z.
    Directional = 1,
    Point,
};

class Light final : public Component {
public:
    static void Describe(Type<Light>& description);
    void Construct(RenderWorld& renderWorld) { world = &renderWorld; }

    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 5;
    /// From 0, none, to 1. Of the directional lights, only the strongest that asks for shadows casts them.
    float shadowStrength = 1;
    /// One bit for each layer that it lights.
    int cullingMask = -1;

private:
    void OnEnable() override;
    void OnDisable() override;

    RenderWorld* world = nullptr;
};

}
