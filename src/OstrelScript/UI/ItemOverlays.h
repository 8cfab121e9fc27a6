#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/CameraView/Placement.h"
#include "OstrelScript/Services/UpdateService.h"

namespace Engine {
class Canvas;
class Light;
class Text;
class UIImage;
}

namespace OstrelScript::CameraView {
class CameraSelector;
class CameraTransform;
struct ViewSettings;
}

namespace OstrelScript::Inventory {
struct InventoryItem;
class Item3dRotate;
}

namespace OstrelScript::Overrides {
class BackButtonInputOverride;
}

namespace OstrelScript::Services {
class IBackButtonService;
}

// What lies on the canvases around an item that is being looked at.
namespace OstrelScript::UI {

/// Lets any button go back one step.
class BackButtonBehavior final : public Engine::Component {
public:
    static void Describe(Engine::Type<BackButtonBehavior>& type);
    void Construct(Services::IBackButtonService& backButtons,
                   const Overrides::BackButtonInputOverride& backButtonInputOverride);

    void GoBack();

private:
    Services::IBackButtonService* buttonService = nullptr;
    const Overrides::BackButtonInputOverride* inputOverride = nullptr;
};

/// Names and describes the item on the overlay of the 3D display.
class Item3dTermSetter final : public Engine::Component {
public:
    static void Describe(Engine::Type<Item3dTermSetter>& type);
    void Construct(const CameraView::CameraSelector& cameraSelector) { selector = &cameraSelector; }

    /// An empty term leaves its text as it was.
    void SetTerms(const Inventory::InventoryItem& item);

private:
    Engine::Handle<Engine::Text> itemNameText;
    Engine::Handle<Engine::Text> descriptionNameText;
    const CameraView::CameraSelector* selector = nullptr;
};

struct ItemInspectorBehaviourData {
    bool overlayEnabled = false;
    bool buttonCanvasEnabled = false;
    bool itemLightEnabled = false;
    bool controlsEnabled = false;
    float elapsed = 0;
    Engine::Quaternion a;
    Engine::Quaternion b;
    bool isResettingRotation = false;
    Engine::Quaternion rotation;
    Engine::Color color;

    static void Describe(Engine::Type<ItemInspectorBehaviourData>& type);
};

/// An inspection overlay that turns its item by itself. Levels use the view layer's, which its systems drive.
class ItemInspectorBehaviour final : public Engine::Component, public IUpdateReceiver {
public:
    static void Describe(Engine::Type<ItemInspectorBehaviour>& type);
    void Construct(Services::UpdateService& updateService, const CameraView::ViewSettings& settings,
                   const CameraView::CameraTransform& camera);

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetupInspector(const Engine::Color& clearColor);

    /// Starts turning the item to face the camera.
    void ResetRotation();
    void CancelResetRotation() { isResettingRotation = false; }
    Placement PlacementBeforeCamera(float distance) const;

    void DisableControls() { Controls().SetEnabled(false); }
    void EnableControls() { Controls().SetEnabled(true); }

    bool EnableUpdate() const override { return isResettingRotation; }
    bool UseUnscaledTime() const override { return true; }
    void UpdateTick(float dt) override;

    ItemInspectorBehaviourData GetSaveData() const;
    void LoadSaveData(const std::optional<ItemInspectorBehaviourData>& data);

    Engine::Handle<Engine::Light> ItemLight;
    Engine::Handle<Engine::Canvas> OverlayCanvas;
    Engine::Handle<Engine::SceneObject> buttonCanvas;
    Engine::Handle<Engine::UIImage> OverlayImage;
    Engine::Handle<Inventory::Item3dRotate> Item3dRotate;

private:
    void OnCreate() override;
    void SetShown(bool isShown);
    Engine::Component& Controls() const;

    const CameraView::ViewSettings* viewSettings = nullptr;
    const CameraView::CameraTransform* cameraTransform = nullptr;

    // The turn goes from `a` to `b`.
    bool isResettingRotation = false;
    Engine::Quaternion a;
    Engine::Quaternion b;
    float elapsed = 0;
};

}
