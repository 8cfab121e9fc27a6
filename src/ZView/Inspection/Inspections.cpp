/*
 * Cuts an inspection short in one call: transitions go first, then zoom views, then each
 * inspection, whose lights and object are put back before its view is dropped.
 */
#include "ZView/Inspection/Inspections.h"

#include "Engine/Graphics/Light.h"
#include "ZView/Inspection/ItemInspectorBehaviour.h"
#include "ZView/World/EcsFilterExtensions.h"
#include "ZView/World/ViewStack.h"

namespace ZView {

void Inspections::EndAtOnce(ItemInspectorBehaviour& inspector) {
    DestroyAll(entering);
    DestroyAll(zooming);
    DestroyAll(exiting);
    for (const Entity zoom : zooms)
        DropView(world, zoom);

    for (const Entity inspection : inspections) {
        for (const auto& fade : world.Get<InspectItemView>(inspection).lights) {
            // An empty light handle is skipped, and the other lights still get their old intensity
            // back.
            if (fade.light)
                fade.light->intensity = fade.fromIntensity;
        }
        const auto& placements = world.Get<InspectPlacements>(inspection);
        // With a pre-move in use, its back pose wins over the original placement.
        if (const auto* preMove = world.TryGet<InspectPreMove>(inspection); preMove && preMove->use)
            inspector.SetItemPosition(preMove->backPosition, preMove->backRotation);
        else
            inspector.SetItemPosition(placements.originalPosition, placements.originalRotation);
        inspector.Hide();
        DropView(world, inspection);
    }
}

}
