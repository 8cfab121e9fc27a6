#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Canvas;
class EntityWorld;
class Light;
class UIImage;
}

namespace ZView {

/// The stage of an inspection, below the main camera: an overlay that dims the room, a light and the buttons.
class ItemInspectorBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemInspectorBehaviour>& type);
    void Construct(Engine::EntityWorld& viewWorld);

    /// Takes the object, and hangs a clear overlay just behind where it will be held.
    void Show(Engine::Transform& item, float distance);
    void Show();
    void Hide();

    /// The longest side of the first mesh on or below the object; 0 without one.
    static float CalculateLongSide(const Engine::Transform& item);

    void SetItemPosition(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    /// The handler of the reset button.
    void ResetRotation();

    void SetColors(const Engine::Color& overlayColor, const Engine::Color& lightColor);
    void SetColors(const Engine::Color& overlayColor, const Engine::Color& lightColor, float lightIntensity);

private:
    void SetShown(bool isShown);

    Engine::Handle<Engine::Light> ItemLight;
    Engine::Handle<Engine::Canvas> OverlayCanvas;
    Engine::Handle<Engine::UIImage> OverlayImage;
    Engine::Handle<Engine::SceneObject> buttonCanvas;

    Engine::Handle<Engine::Transform> itemTransform;
    Engine::EntityWorld* world = nullptr;
};

}
