#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer/PointerEvents.h"
#include "ZView/Inventory/InventoryComponents.h"

namespace Engine {
class RectTransform;
class Text;
class Texture;
class UIImage;
}

namespace Porvan::Hints {
class LocatorAnimationBehaviour;
}

namespace ZView::Inventory {

/// One cell of the bar. Its place among its siblings is its cell index.
///
/// It is redrawn in every frame, so a call that changes nothing must cost next to nothing.
class ButtonView final : public Engine::Component, public Engine::IPointerClickHandler, public Engine::IDragHandler {
public:
    /// In pixels: a travelling icon that is closer than this is home.
    static constexpr float MaxDistance = 1;

    static void Describe(Engine::Type<ButtonView>& type);
    void Construct(Engine::EntityWorld& viewWorld);
    void Init();

    void Clear();
    void SetCell(const Engine::Handle<Engine::Texture>& picture, int count);
    void UpdateCount(int count);
    void SetSelection(bool isSelected);
    void UpdateVisibility(bool showMainImage, bool showDragImage, bool isHidden);

    void SetHighlight(InventoryCellHighlight value);
    void ClearHighlight();

    /// A screen point.
    void SetDragPosition(float x, float y) { dragPosition = {x, y}; }
    Vector2 GetDragPosition() const { return dragPosition; }
    /// Moves the travelling icon towards the cell; true when it has arrived.
    bool ReturnDragMove(float distance);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void SetPicture(const Engine::Handle<Engine::Texture>& picture);
    void RaisePicture(float height);

    /// Shows while the cell is selected.
    Engine::Handle<Engine::UIImage> bgImage;
    Engine::Handle<Engine::UIImage> itemImage;
    Engine::Handle<Engine::UIImage> dragImage;
    Engine::Handle<Engine::Text> itemCountText;
    Engine::Handle<Porvan::Hints::LocatorAnimationBehaviour> locatorAnimationBehaviour;

    Engine::EntityWorld* world = nullptr;
    Engine::Handle<Engine::RectTransform> itemRect;
    /// The picture's offset upwards at rest.
    float basePosition = 0;
    Vector2 dragPosition;
    InventoryCellHighlight highlight;
    /// The phase of the highlight, in [0, 1].
    float t = 0;
    std::optional<int> shownCount;
    bool isBarHidden = false;
};

}
