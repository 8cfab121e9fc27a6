/*
 * Registers the inspection data with the engine's reflection and supplies the instance ids of an
 * item's excluded triggers. The component holds a single InspectItemData, which in turn holds the
 * lights, so the three Describe functions mirror that nesting.
 */
#include "OstrelScript/CameraView/InspectItemObject.h"

#include "Engine/Graphics/Light.h"
#include "Engine/Reflection/Type.h"

namespace OstrelScript::CameraView {

// Each name is paired by hand with its member, so renaming the member leaves the registered name
// as it was.
void LightSettings::Describe(Engine::Type<LightSettings>& type) {
    type.Field("light", &LightSettings::light)
        .Field("toIntensity", &LightSettings::toIntensity)
        .Field("fromIntensity", &LightSettings::fromIntensity);
}

// The values noted while an inspection runs, from originalPosition on, are registered beside those
// that set the item up.
void InspectItemData::Describe(Engine::Type<InspectItemData>& type) {
    type.Field("inspectedObject", &InspectItemData::inspectedObject)
        .Field("distance", &InspectItemData::distance)
        .Field("changeRoomLight", &InspectItemData::changeRoomLight)
        .Field("lights", &InspectItemData::lights)
        .Field("customLightIntensity", &InspectItemData::customLightIntensity)
        .Field("lightIntensity", &InspectItemData::lightIntensity)
        .Field("moveBeforeInspect", &InspectItemData::moveBeforeInspect)
        .Field("movePosition", &InspectItemData::movePosition)
        .Field("moveDuration", &InspectItemData::moveDuration)
        .Field("excludeTriggers", &InspectItemData::excludeTriggers)
        .Field("originalPosition", &InspectItemData::originalPosition)
        .Field("originalRotation", &InspectItemData::originalRotation)
        .Field("originalRoomLight", &InspectItemData::originalRoomLight)
        .Field("inspectPlacement", &InspectItemData::inspectPlacement);
}

void InspectItemObject::Describe(Engine::Type<InspectItemObject>& type) {
    type.Field("inspectItemData", &InspectItemObject::inspectItemData);
}

// Builds the list anew from excludeTriggers on each call, so the caller owns the result and later
// changes to the triggers don't reach it.
std::vector<Engine::InstanceId> InspectItemObject::GetExcludeList() const {
    return InstanceIdsOf(inspectItemData.excludeTriggers);
}

}
