/*
 * Draws one cell of the bar and turns pointer events on it into signals. SetCell, Clear and
 * UpdateVisibility are built for repeated calls: shownCount and the current sprite tell them what
 * has changed. OnUpdate animates the highlight, while OnLateUpdate places the travelling icon at
 * dragPosition, which is set from outside or moved by ReturnDragMove. Construct must run before
 * the first pointer event, since the handlers make their signals in the world that it stores.
 */
#include "ZView/Inventory/ButtonView.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "OstrelScript/Hints/LocatorAnimationBehaviour.h"
#include "ZView/World/EntityBuilder.h"
#include "ZView/World/Texts.h"

namespace ZView::Inventory {

using Engine::PointerEvent;

namespace {

/// How far the picture of an item that is to be used rises in each second.
constexpr float UseRise = 50;

/// Positions on a canvas are screen points only once it is laid out.
void LayOutCanvasOf(const Engine::Component& element) {
    auto* canvas = element.Owner().GetComponentInParent<Engine::Canvas>();
    if (canvas && canvas->IsActiveAndEnabled())
        canvas->Refresh();
}

}

std::string InventoryCellHighlight::ToString() const {
    return fmt::format("use: {}, open: {}", ToText(useHighlight), ToText(openHighlight));
}

void ButtonView::Describe(Engine::Type<ButtonView>& type) {
    type.Field("bgImage", &ButtonView::bgImage)
        .Field("itemImage", &ButtonView::itemImage)
        .Field("dragImage", &ButtonView::dragImage)
        .Field("itemCountText", &ButtonView::itemCountText)
        .Field("locatorAnimationBehaviour", &ButtonView::locatorAnimationBehaviour);
}

void ButtonView::Construct(Engine::EntityWorld& viewWorld) {
    world = &viewWorld;
    Init();
}

void ButtonView::Init() {
    Engine::Log::Info("ButtonView {} Awake", Name());
    itemRect = itemImage->Owner().RequireComponent<Engine::RectTransform>();
    // Taken as the height at rest from which RaisePicture measures, so this must run while the
    // picture is not raised.
    basePosition = itemRect->Offset().y;
}

void ButtonView::Clear() {
    // An optional without a value is not equal to 0, so the first call does the full clearing and
    // only repeated ones stop here.
    if (shownCount == 0)
        return;
    Owner().SetActive(false);
    itemImage->SetEnabled(false);
    SetPicture(nullptr);
    UpdateCount(0);
    // Otherwise OnUpdate would go on raising the next picture in this cell.
    highlight = {};
    ClearHighlight();
}

void ButtonView::SetCell(const Engine::Handle<Engine::Texture>& picture, int count) {
    // Undoes the switch-off in Clear. A cell that was already filled keeps what UpdateVisibility
    // last set.
    if (shownCount == 0)
        itemImage->SetEnabled(true);
    Owner().SetActive(!isBarHidden);
    SetPicture(picture);
    UpdateCount(count);
}

void ButtonView::SetPicture(const Engine::Handle<Engine::Texture>& picture) {
    // Both images get their picture here together, so comparing one of them is enough.
    if (itemImage->Sprite() == picture)
        return;
    itemImage->SetSprite(picture);
    dragImage->SetSprite(picture);
}

void ButtonView::UpdateCount(int count) {
    // Stores the new count and compares the old one in a single step. The empty optional equals no
    // number, so the first call always writes the text.
    if (std::exchange(shownCount, count) == count)
        return;
    itemCountText->SetText(std::to_string(count));
    // The whole object, so that a badge behind the number goes with it.
    itemCountText->Owner().SetActive(count > 1);
}

void ButtonView::SetSelection(bool isSelected) {
    bgImage->SetEnabled(isSelected);
}

void ButtonView::UpdateVisibility(bool showMainImage, bool showDragImage, bool isHidden) {
    isBarHidden = isHidden;
    // A cell that has not had a count yet does not compare as above 0, so it stays off.
    Owner().SetActive(!isHidden && shownCount > 0);
    itemImage->SetEnabled(showMainImage);
    dragImage->SetEnabled(showDragImage);
}

void ButtonView::SetHighlight(InventoryCellHighlight value) {
    highlight = value;
    Engine::Log::Info("Setting Highlight to {}", ToText(highlight));
    // Has to come before the locator call: ClearHighlight switches the locator off too, and a cell
    // with only openHighlight set would lose it.
    if (!highlight.useHighlight)
        ClearHighlight();
    locatorAnimationBehaviour->SetLocatorActive(highlight.openHighlight);
}

void ButtonView::ClearHighlight() {
    itemImage->SetColor(Engine::Color::White());
    RaisePicture(0);
    locatorAnimationBehaviour->SetLocatorActive(false);
}

void ButtonView::RaisePicture(float height) {
    itemRect->SetOffset({itemRect->Offset().x, basePosition + height});
}

void ButtonView::OnUpdate() {
    // The phase climbs from 0 towards 1 in each second and then starts again: at 0.5 the picture
    // is 25 above its rest, and near 1 it drops back from almost 50.
    if (highlight.useHighlight)
        RaisePicture(t * UseRise);
    if (highlight.useHighlight || highlight.openHighlight)
        t = static_cast<float>(std::fmod(GetTime().Now(), 1.0));
}

// Late, because a cell that has just been filled is only shown by the end of the view's run.
void ButtonView::OnLateUpdate() {
    if (!dragImage->IsEnabled())
        return;
    LayOutCanvasOf(*this);
    LayOutCanvasOf(*dragImage);
    dragImage->GetTransform().SetPosition({dragPosition, 0});
}

bool ButtonView::ReturnDragMove(float distance) {
    LayOutCanvasOf(*this);
    const Vector2 way = Vector2(GetTransform().Position()) - dragPosition;
    const float length = glm::length(way);
    // The step is cut to the way that is left, so the icon cannot overshoot. From 30 pixels off, a
    // step of 10 leaves 20 and gives false; from 8 off, it moves just 8 and gives true.
    dragPosition += Engine::Normalized(way) * std::min(distance, length);
    return length - distance < MaxDistance;
}

void ButtonView::OnPointerClick(const PointerEvent&) {
    Engine::Log::Info("OnPointerClick {}", Owner().SiblingIndex());
    // The inventory systems look the cell up by this sibling index, as its cellIndex.
    EntityBuilder(*world).MakeSignal(InventoryOnClickSignal{Owner().SiblingIndex()});
}

void ButtonView::OnBeginDrag(const PointerEvent&) {
    EntityBuilder(*world).MakeSignal(InventoryOnBeginDrag{Owner().SiblingIndex()});
}

void ButtonView::OnDrag(const PointerEvent& event) {
    EntityBuilder(*world).MakeSignal(InventoryOnDragSignal{event.position, Owner().SiblingIndex()});
}

void ButtonView::OnEndDrag(const PointerEvent&) {
    EntityBuilder(*world).MakeSignal(InventoryOnEndDrag{Owner().SiblingIndex()});
}

}
