#pragma once

#include "Engine/Entities/Filter.h"
#include "ZView/Inspection/InspectComponents.h"

namespace ZView {

class ItemInspectorBehaviour;

/// What navigation needs to know of an inspection, and its way of cutting one short.
class Inspections {
public:
    explicit Inspections(Engine::EntityWorld& world) : world(world) {}

    /// From the request until the object is back in its place.
    bool IsOpen() const { return !inspections.IsEmpty(); }
    bool IsZoomed() const { return !zooms.IsEmpty(); }
    bool IsExiting() const { return !exiting.IsEmpty(); }
    bool IsMoving() const { return !entering.IsEmpty() || !zooming.IsEmpty() || IsExiting(); }

    /// Puts the object and the lights back, deletes every entity of the inspection and reports its exits.
    void EndAtOnce(ItemInspectorBehaviour& inspector);

private:
    Engine::EntityWorld& world;
    Engine::Filter<InspectItemView> inspections{world};
    Engine::Filter<InspectItemZoomView> zooms{world};
    Engine::Filter<InspectItemEnterTransition> entering{world};
    Engine::Filter<InspectItemZoomTransition> zooming{world};
    Engine::Filter<InspectItemExitTransition> exiting{world};
};

}
