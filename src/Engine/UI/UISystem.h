#pragma once

#include "Engine/Graphics/RenderWorld.h"
#include "Engine/UI/Pointer/PointerEvents.h"

namespace Engine {

class Canvas;
class Container;
class FrameLoop;
class GlyphAtlas;
class PhysicsRaycaster;
class TypeRegistry;

/// The canvases and ray casters that are switched on. It keeps the canvases laid out and drawn.
class UISystem final : public Object {
public:
    UISystem(FrameLoop& loop, RenderWorld& world, GlyphAtlas& atlas);

    /// What a touch there would reach: screen canvases from the top down, then other canvases, then colliders. Only a
    /// collider that stands in front of a camera's canvas comes before it.
    PointerHit Raycast(Vector2 screenPoint) const;

    int AtlasGeneration() const;

    Roster<Canvas> canvases;
    Roster<PhysicsRaycaster> raycasters;

private:
    void Draw() const;

    GlyphAtlas& atlas;
    Subscription layout;
    Subscription drawing;
};

void RegisterUITypes(TypeRegistry& types);
void InstallUI(Container& container);

}
