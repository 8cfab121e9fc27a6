#pragma once

#include "Engine/Graphics/Frame.h"

namespace Engine {

class Camera;
class RenderWorld;
struct Atmosphere;

/// Works out what a picture shows and in which order. A frame it returns holds until its next call or the next change
/// to the world.
class FramePlanner {
public:
    FramePlanner(const RenderWorld& world, const Atmosphere& atmosphere) : world(world), atmosphere(atmosphere) {}

    /// Every camera that is switched on, then the sheets on the screen.
    Frame PlanScreen(glm::ivec2 size, const QualityLevel& quality);
    /// That camera alone, switched on or not.
    Frame PlanCamera(const Camera& camera, glm::ivec2 size, const QualityLevel& quality);

private:
    Frame PlanViews(glm::ivec2 size, const QualityLevel& quality);

    const RenderWorld& world;
    const Atmosphere& atmosphere;
    std::vector<const Camera*> cameras;
    /// Never shrinks, so that the lists inside keep their memory.
    std::vector<View> views;
    std::vector<SheetDraw> overlays;
};

}
