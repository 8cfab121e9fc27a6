#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/CameraView/IViewObject.h"
#include "OstrelScript/CameraView/Placement.h"

namespace Engine {
class Light;
}

namespace OstrelScript::CameraView {

/// A light that fades while an item is inspected.
struct LightSettings {
    Engine::Handle<Engine::Light> light;
    float toIntensity = 0;
    /// Taken from the light as the inspection starts.
    float fromIntensity = 0;

    static void Describe(Engine::Type<LightSettings>& type);
};

struct InspectItemData {
    Engine::Handle<Engine::Transform> inspectedObject;
    /// How far in front of the camera it is held.
    float distance = 5;

    bool changeRoomLight = false;
    std::vector<LightSettings> lights;
    bool customLightIntensity = false;
    float lightIntensity = 1;

    /// First move it to `movePosition`, as out of a drawer, and lift it from there.
    bool moveBeforeInspect = false;
    Engine::Handle<Engine::Transform> movePosition;
    float moveDuration = 0.3f;

    TriggerList excludeTriggers;

    // What the view layer notes in order to put things back.
    Engine::Vector3 originalPosition;
    Engine::Quaternion originalRotation;
    float originalRoomLight = 0;
    Placement inspectPlacement;

    static void Describe(Engine::Type<InspectItemData>& type);
};

/// An object that the player can lift in front of the camera and turn.
class InspectItemObject final : public Engine::Component, public IViewObject {
public:
    static void Describe(Engine::Type<InspectItemObject>& type);

    /// Of the scene object, not of this component.
    Engine::InstanceId InstanceID() const override { return Owner().GetInstanceId(); }
    CloseupLevel AllowedLevel() const override { return CloseupLevel::InspectItem | CloseupLevel::InspectItemZoomed; }
    std::vector<Engine::InstanceId> GetExcludeList() const override;

    InspectItemData inspectItemData;
};

}
