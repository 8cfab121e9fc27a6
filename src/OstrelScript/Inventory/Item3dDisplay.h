#pragma once

#include "Engine/Math/Color.h"
#include "OstrelScript/CameraView/Placement.h"
#include "OstrelScript/Inventory/ItemRotation.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/SceneGuid/IGuidObject.h"
#include "OstrelScript/Services/IBackButtonService.h"
#include "OstrelScript/Services/UpdateService.h"

namespace Engine {
class AnimationClip;
class AnimationPlayer;
class Screen;
}

namespace OstrelScript::CameraView {
struct ViewSettings;
}

namespace OstrelScript::Instructions::View {
struct Item3dZoomData;
}

namespace OstrelScript::PlayRecorder {
class IPlayRecorder;
}

namespace OstrelScript::Services {
class AmbientSettingsService;
class ItemUIFactory;
class SceneObjectFactory;
}

namespace OstrelScript::Inventory {

struct InventoryItem;
struct Scene3dItem;
struct Scene3dItemList;

enum class Item3dZoomStatus { NoZoom, ZoomingIn, ZoomingOut, HasZoom, ResettingRotation };

/// The display's entry in the level save.
struct Item3dDisplayData {
    Engine::Color roomAmbient;
    Item3dZoomStatus zoomStatus = Item3dZoomStatus::NoZoom;
    float elapsed = 0;
    float duration = 0;
    /// The holder's local poses at the two ends of the transition.
    Placement start;
    Placement end;
    /// The model and the overlay that were shown last.
    Engine::Handle<Engine::SceneObject> obj;
    Engine::Handle<Engine::SceneObject> ui;
    /// Always false.
    bool controlsEnabled = false;

    static void Describe(Engine::Type<Item3dDisplayData>& type);
};

/// Shows one inventory item in front of the camera on its object, which is inactive while the display is closed.
class Item3dDisplay final : public Engine::Component,
                            public Services::IBackButton,
                            public IDiffInput,
                            public IUpdateReceiver,
                            public SceneGuid::IGuidObject,
                            public LevelSave::ILevelSave {
public:
    static void Describe(Engine::Type<Item3dDisplay>& type);
    void Construct(IInventorySubset& inventorySubset, CameraView::CameraSelector& cameraSelector,
                   Services::ItemUIFactory& itemUIFactory, Services::SceneObjectFactory& sceneObjectFactory,
                   Services::UpdateService& updateService, Services::IBackButtonService& backButtonService,
                   const CameraView::ViewSettings& viewSettings, Scene3dItemList& scene3dItemList,
                   Services::AmbientSettingsService& ambientSettingsService, PlayRecorder::IPlayRecorder& playRecorder,
                   const Engine::Screen& window);

    void Show(const InventoryItem& item);
    void Hide(bool withDeselect);

    /// The item cannot be turned until it has zoomed out again.
    void Zoom(const Instructions::View::Item3dZoomData& zoomData);
    /// Takes as long as the last zoom.
    void ZoomOut();
    /// Does nothing while zoomed.
    void ResetRotation();
    /// The holder's local rotation.
    void SetRotation(const Engine::Quaternion& rotation);
    Item3dZoomStatus ZoomStatus() const { return state.zoomStatus; }

    bool IsInInventoryPanelZone(const Engine::Vector2& position) const;
    void SetDiff(const Engine::Vector2& position, float dx, float dy) override;
    void RotationFinished() override;

    bool ShowBackButton() const override { return CanGoBack(); }
    bool CanGoBack() const override { return Owner().IsActiveSelf(); }
    bool SwallowsBack() const override { return ZoomStatus() == Item3dZoomStatus::ZoomingOut; }
    void GoBack() override;

    bool EnableUpdate() const override { return IsMoving() || HasLostCamera(); }
    bool UseUnscaledTime() const override { return true; }
    void UpdateTick(float dt) override;

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

    Engine::Event<> OnZoomOutStart;
    /// True as a zoom sets out, false as it comes to rest.
    Engine::Event<bool> OnInTransitionChanged;
    // As it opens and closes. The inventory bar is what holds snapshots back meanwhile.
    Engine::Event<LevelSave::ILevelSave&> OnStartTransition;
    Engine::Event<LevelSave::ILevelSave&> OnEndTransition;

private:
    bool IsMoving() const;
    /// A script has switched to another camera while an item was shown.
    bool HasLostCamera() const { return isShowingItem && !Owner().IsActiveSelf(); }

    Scene3dItem ObjectsOf(const InventoryItem& item);
    void PutAway(const Engine::Handle<Engine::SceneObject>& object) const;
    void StartMove(Item3dZoomStatus status, const Placement& to);
    void ResetZoom();

    Engine::Handle<Engine::Transform> ItemHolder;
    /// The inventory panel runs along the right edge, not along the bottom.
    bool isVertical = false;
    /// Degrees per pixel.
    float speed = 1;
    Engine::Handle<Engine::AnimationPlayer> animationPlayer;
    Engine::Handle<Engine::AnimationClip> appearAnimation;

    Item3dDisplayData state{.duration = 0.7f};
    bool isShowingItem = false;

    Engine::Handle<DebugItemDisplayMouseControl> controls;
    IInventorySubset* inventory = nullptr;
    CameraView::CameraSelector* cameras = nullptr;
    Services::ItemUIFactory* overlayFactory = nullptr;
    Services::SceneObjectFactory* modelFactory = nullptr;
    Services::IBackButtonService* backButtons = nullptr;
    const CameraView::ViewSettings* settings = nullptr;
    Scene3dItemList* itemList = nullptr;
    Services::AmbientSettingsService* ambient = nullptr;
    PlayRecorder::IPlayRecorder* recorder = nullptr;
    const Engine::Screen* screen = nullptr;
};

/// Lets a button of an overlay turn the shown item back.
class Item3dResetRotationBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<Item3dResetRotationBehaviour>& type);
    void Construct(Item3dDisplay& item3dDisplay) { display = item3dDisplay; }

    void ResetRotation() { display->ResetRotation(); }

private:
    Engine::Handle<Item3dDisplay> display;
};

}
