#pragma once

#include "Engine/UI/Layout/LayoutGroups.h"
#include "Engine/UI/Pointer/PointerEvents.h"

namespace Engine {

/// Clips its child, which is as long as its content, and lets the player drag, flick and wheel it along one axis.
class ScrollView final : public LayoutGroup, public IDragHandler, public IWheelHandler {
public:
    /// 1 at the top and 0 at the bottom. It may be set before the content has its size.
    float VerticalNormalizedPosition() const { return 1 - Progress(); }
    void SetVerticalNormalizedPosition(float position) { SetProgress(1 - position); }
    /// From 0 at the top or left to 1 at the other end.
    float Progress() const;
    void SetProgress(float progress);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vector2 notches) override;

    static void Describe(Type<ScrollView>& type);

private:
    void OnUpdate() override;
    void OnDisable() override;

    float WidthOf(Members members) override;
    float HeightOf(Members members, float width) override;
    void Arrange(Members members, const Rect& area) override;
    bool ClipsChildren() const override { return true; }
    void DrawOver(const Painter& painter) override;
    bool TakesTouches() const override { return true; }

    /// Grows in the direction in which a finger scrolls on.
    std::optional<float> Along(Vector2 screenPoint) const;
    void ScrollTo(float distance);

    bool horizontal = false;
    /// Whether a view that shows the end goes on showing it as the content grows, like a chat.
    bool followEnd = false;
    Color barColor{0.5f, 0.5f, 0.5f, 0.6f};

    /// In the object's units, from the start.
    float scrolled = 0;
    float range = 0;
    std::optional<float> wantedProgress;
    /// While dragging: `scrolled` less the finger's place.
    std::optional<float> grip;
    float lastScrolled = 0;
    float velocity = 0;
};

}
