#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"
#include "Engine/Math/Color.h"
#include "OstrelScript/Easing.h"

namespace Engine {
class Material;
template <class T>
class Type;
}

namespace OstrelScript::CameraView {

/// Tunes every camera move of a level. Durations are seconds and easings are linear unless set.
struct ViewSettings final : Engine::Asset {
    static void Describe(Engine::Type<ViewSettings>& type);

    // What a room uses unless it has its own.
    float Distance = 10;
    float AngleDeg = 45;
    float Fov = 45;
    float GlobalYOffset = 0;
    Engine::Color AmbientColor;
    Engine::Color backgroundColor;
    Engine::Handle<Engine::Material> Skybox;

    /// Of a quarter-turn.
    float RotationDuration = 1;
    EasingType RotationEasing{};

    // Moving between rooms.
    float MoveDuration = 0;
    float RoomSwitchDelay = 0;
    EasingType MoveEasing{};

    float CloseupDuration = 3;
    float CloseupZoomDuration = 3;
    float ExitCloseupToRoomDuration = 3;
    EasingType CloseupZoomEasing{};
    EasingType EnterCloseUpMoveEasing{};
    EasingType EnterCloseUpRotateEasing{};
    EasingType ExitCloseUpMoveEasing{};
    EasingType ExitCloseUpRotateEasing{};
    EasingType ExitToTopCloseUpMoveEasing{};
    EasingType ExitToTopCloseUpRotateEasing{};
    bool useSlerp = false;

    // Inspecting an item.
    EasingType EnterInspectMoveEasing{};
    EasingType EnterInspectRotateEasing{};
    Engine::Color offLightColor;
    Engine::Color onLightColor = Engine::Color::White();
    float moveTime = 0.6f;
    float itemZoomTime = 1;
    Engine::Color clearColor;
    Engine::Color blackColor{0, 0, 0, 0.75f};
    /// A share of the transition, not seconds.
    float relativeDelay = 0.7f;
    float inspectLightIntensity = 1;
    float inspectItemResetRotationDuration = 0.5f;

    /// Of an item that flies back to the inventory bar.
    float ReturnItemSpeed = 1;
    Engine::Color item3dAmbientColor;
    float inventory3dZoomDuration = 0.7f;

    float maxSwipeTime = 0.8f;
    /// In pixels.
    float minSwipeDistance = 50;
    float swipeDirectionality = 0.85f;
};

}
