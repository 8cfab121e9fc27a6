#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class RenderWorld;
class Screen;

enum class CameraClearFlags {
    /// The sky box of the `RenderSettings`, or `backgroundColor` when there is none.
    Skybox = 1,
    SolidColor,
    /// Draws over what earlier cameras drew.
    Depth,
};

/// How a camera sees, apart from where it stands.
struct Lens {
    /// Views narrower than this keep its width and see more above and below, so nothing framed for it is cut off.
    static constexpr float NarrowestAspect = 9.0f / 16;

    /// To clip space, for a picture of that width over height. Settings out of range are brought into it.
    Matrix4 Projection(float pictureAspect) const;
    /// Half the width and height that the view covers at that distance ahead.
    Vector2 HalfExtent(float distance, float pictureAspect) const;

    /// Vertical, in degrees.
    float fieldOfView = 45;
    /// Magnifies views that are square or wider, where a subject framed for an upright one leaves much room. At most
    /// 16/9, which still shows the whole width of the upright view.
    float wideZoom = 1;
    float nearClipPlane = 0.1f;
    float farClipPlane = 200;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.13f, 0.13f, 0.17f, 1};
    /// One bit for each layer that it sees.
    int cullingMask = -1;
    /// Cameras draw from the lowest to the highest.
    float depth = 0;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
};

/// Draws the scene over the whole screen, looking along its +z.
class Camera final : public Component, public Lens {
public:
    static void Describe(Type<Camera>& type);
    void Construct(RenderWorld& renderWorld, const Screen& window);

    /// That of the screen.
    float Aspect() const;
    /// Takes over the other's world pose and lens.
    void CopyFrom(const Camera& other);

    /// The pose without any scale.
    Matrix4 ToWorld() const;
    /// x and y in phone pixels; z is the distance ahead, negative behind the camera.
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(const Vector2& point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    RenderWorld* world = nullptr;
    const Screen* screen = nullptr;
};

}
