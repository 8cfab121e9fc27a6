/*
 * Registers the camera's tuning values with the engine's reflection, each under the name of its
 * member. The settings hold no logic: they are plain values with their defaults in the header, and
 * this is where the full definition of Engine::Type is needed, as the header only declares it.
 */
#include "OstrelScript/CameraView/ViewSettings.h"

#include "Engine/Graphics/Material.h"
#include "Engine/Reflection/Type.h"

namespace OstrelScript::CameraView {

// The list is kept by hand in the order of the header. A new setting needs an entry here as well
// as its member, or reflection won't know of it. The names keep the members' mixed capitals, such
// as Skybox beside backgroundColor, so copy the spelling exactly. Units differ between neighbours:
// relativeDelay is a share, so 0.7 of a two-second transition is 1.4 seconds, while moveTime is in
// seconds and minSwipeDistance in pixels.
void ViewSettings::Describe(Engine::Type<ViewSettings>& type) {
    type.Field("Distance", &ViewSettings::Distance)
        .Field("AngleDeg", &ViewSettings::AngleDeg)
        .Field("Fov", &ViewSettings::Fov)
        .Field("GlobalYOffset", &ViewSettings::GlobalYOffset)
        .Field("AmbientColor", &ViewSettings::AmbientColor)
        .Field("backgroundColor", &ViewSettings::backgroundColor)
        .Field("Skybox", &ViewSettings::Skybox)
        .Field("RotationDuration", &ViewSettings::RotationDuration)
        .Field("RotationEasing", &ViewSettings::RotationEasing)
        .Field("MoveDuration", &ViewSettings::MoveDuration)
        .Field("RoomSwitchDelay", &ViewSettings::RoomSwitchDelay)
        .Field("MoveEasing", &ViewSettings::MoveEasing)
        .Field("CloseupDuration", &ViewSettings::CloseupDuration)
        .Field("CloseupZoomDuration", &ViewSettings::CloseupZoomDuration)
        .Field("ExitCloseupToRoomDuration", &ViewSettings::ExitCloseupToRoomDuration)
        .Field("CloseupZoomEasing", &ViewSettings::CloseupZoomEasing)
        .Field("EnterCloseUpMoveEasing", &ViewSettings::EnterCloseUpMoveEasing)
        .Field("EnterCloseUpRotateEasing", &ViewSettings::EnterCloseUpRotateEasing)
        .Field("ExitCloseUpMoveEasing", &ViewSettings::ExitCloseUpMoveEasing)
        .Field("ExitCloseUpRotateEasing", &ViewSettings::ExitCloseUpRotateEasing)
        .Field("ExitToTopCloseUpMoveEasing", &ViewSettings::ExitToTopCloseUpMoveEasing)
        .Field("ExitToTopCloseUpRotateEasing", &ViewSettings::ExitToTopCloseUpRotateEasing)
        .Field("useSlerp", &ViewSettings::useSlerp)
        .Field("EnterInspectMoveEasing", &ViewSettings::EnterInspectMoveEasing)
        .Field("EnterInspectRotateEasing", &ViewSettings::EnterInspectRotateEasing)
        .Field("offLightColor", &ViewSettings::offLightColor)
        .Field("onLightColor", &ViewSettings::onLightColor)
        .Field("moveTime", &ViewSettings::moveTime)
        .Field("itemZoomTime", &ViewSettings::itemZoomTime)
        .Field("clearColor", &ViewSettings::clearColor)
        .Field("blackColor", &ViewSettings::blackColor)
        .Field("relativeDelay", &ViewSettings::relativeDelay)
        .Field("inspectLightIntensity", &ViewSettings::inspectLightIntensity)
        .Field("inspectItemResetRotationDuration", &ViewSettings::inspectItemResetRotationDuration)
        .Field("ReturnItemSpeed", &ViewSettings::ReturnItemSpeed)
        .Field("item3dAmbientColor", &ViewSettings::item3dAmbientColor)
        .Field("inventory3dZoomDuration", &ViewSettings::inventory3dZoomDuration)
        .Field("maxSwipeTime", &ViewSettings::maxSwipeTime)
        .Field("minSwipeDistance", &ViewSettings::minSwipeDistance)
        .Field("swipeDirectionality", &ViewSettings::swipeDirectionality);
}

}
