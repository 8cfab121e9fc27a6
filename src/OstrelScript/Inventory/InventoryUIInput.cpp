/*
 * Sorts pointer events into clicks, extractions and scroll drags, and passes the scroll drags on
 * to a scroll view. The kind of a drag is settled once, when it begins.
 */
#include "OstrelScript/Inventory/InventoryUIInput.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/ScrollView.h"

namespace OstrelScript::Inventory::UI {

using Engine::PointerEvent;

// (-3, 4) normalizes to x = -0.6 and counts as an extraction; (-1, 2) gives about -0.45 and does
// not.
bool InventoryUIInput::IsItemExtract(const Engine::Vector2& direction) {
    return -Engine::Normalized(direction).x > 0.5f;
}

void InventoryUIInput::OnPointerClick(const PointerEvent& event) {
    if (!isDragging)
        OnClick.Raise(event.position);
}

void InventoryUIInput::OnBeginDrag(const PointerEvent& event) {
    if (IsItemExtract(event.delta))
        OnExtractItem.Raise(event.position);
    else
        OnBeginDragUI.Raise(event);
    // Set for extractions too, so that a click reported before the drag has ended is dropped.
    isDragging = true;
}

void InventoryUIInput::OnEndDrag(const PointerEvent& event) {
    OnEndDragUI.Raise(event);
    isDragging = false;
}

void ScrollInventoryUI::Describe(Engine::Type<ScrollInventoryUI>& type) {
    type.Field("input", &ScrollInventoryUI::input).Field("scrollRect", &ScrollInventoryUI::scrollRect);
}

void ScrollInventoryUI::OnStart() {
    subscriptions.push_back(input->OnBeginDragUI.Subscribe([this](const PointerEvent& event) {
        scrollRect->OnBeginDrag(event);
        isScrolling = true;
    }));
    subscriptions.push_back(input->OnDragUI.Subscribe([this](const PointerEvent& event) {
        if (isScrolling)
            scrollRect->OnDrag(event);
    }));
    subscriptions.push_back(input->OnEndDragUI.Subscribe([this](const PointerEvent& event) {
        // The end event also arrives after an extraction, which never set the flag, so the scroll
        // view gets no end without a begin.
        if (std::exchange(isScrolling, false))
            scrollRect->OnEndDrag(event);
    }));
}

}
