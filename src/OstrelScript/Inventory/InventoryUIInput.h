#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer/PointerEvents.h"

namespace Engine {
class ScrollView;
}

// The touch input of an inventory panel that scrolls along the right edge.
namespace OstrelScript::Inventory::UI {

/// Tells a click, a drag that pulls an item out to the left and a drag that scrolls apart.
class InventoryUIInput final : public Engine::Component,
                               public Engine::IPointerClickHandler,
                               public Engine::IDragHandler {
public:
    /// Whether it points within 60 degrees of straight left.
    static bool IsItemExtract(const Engine::Vector2& direction);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override { OnDragUI.Raise(event); }
    void OnEndDrag(const Engine::PointerEvent& event) override;

    Engine::Event<Engine::Vector2> OnClick;
    Engine::Event<Engine::Vector2> OnExtractItem;
    /// Not for an extraction, unlike the two below.
    Engine::Event<const Engine::PointerEvent&> OnBeginDragUI;
    Engine::Event<const Engine::PointerEvent&> OnDragUI;
    Engine::Event<const Engine::PointerEvent&> OnEndDragUI;

private:
    bool isDragging = false;
};

/// Hands the drags that scroll to the panel's scroll view.
class ScrollInventoryUI final : public Engine::Component {
public:
    static void Describe(Engine::Type<ScrollInventoryUI>& type);

private:
    void OnStart() override;
    void OnDestroy() override { subscriptions.clear(); }

    Engine::Handle<InventoryUIInput> input;
    Engine::Handle<Engine::ScrollView> scrollRect;
    bool isScrolling = false;
    Engine::Subscriptions subscriptions;
};

}
