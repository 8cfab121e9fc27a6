/*
 * Registers the fields of the two view requests with the engine's reflection under their member
 * names, and gives the zoom request a compact one-line text form.
 */
#include "OstrelScript/Instructions/View/ViewRequests.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Values/Text.h"

#include <fmt/format.h>

namespace OstrelScript::Instructions::View {

void RoomMoveData::Describe(Engine::Type<RoomMoveData>& type) {
    type.Field("Room", &RoomMoveData::Room)
        .Field("customTime", &RoomMoveData::customTime)
        .Field("duration", &RoomMoveData::duration)
        .Field("delay", &RoomMoveData::delay)
        .Field("restrictedJump", &RoomMoveData::restrictedJump)
        .Field("jump", &RoomMoveData::jump);
}

// Leaves out `customDuration`, `duration` and `onBackExitInspect`, so two zooms that differ only
// in those give the same text. Distance comes before zoom, unlike in the struct.
std::string Item3dZoomData::ToString() const {
    return fmt::format("d:{};z:{};o:{};rot:{}", ToText(distance), ToText(zoom), ToText(offset), ToText(rotation));
}

void Item3dZoomData::Describe(Engine::Type<Item3dZoomData>& type) {
    type.Field("zoom", &Item3dZoomData::zoom)
        .Field("distance", &Item3dZoomData::distance)
        .Field("offset", &Item3dZoomData::offset)
        .Field("rotation", &Item3dZoomData::rotation)
        .Field("customDuration", &Item3dZoomData::customDuration)
        .Field("duration", &Item3dZoomData::duration)
        .Field("onBackExitInspect", &Item3dZoomData::onBackExitInspect);
}

}
