/*
 * Moves content behind a clipping rectangle by drag, flick, wheel or a set fraction. Each of these
 * changes `scrolled` or stores a `wantedProgress` and invalidates the layout; `Arrange` then
 * measures the content, renews `range` and places it. `OnUpdate` measures the speed while a grip
 * is held and lets the view glide once it is released.
 */
#include "Engine/UI/Widgets/ScrollView.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Canvas/CanvasNode.h"

namespace Engine {

namespace {

constexpr float WheelStep = 140;
/// The part of a flick's speed that is left after a second.
constexpr float Glide = 0.06f;
constexpr float RestingSpeed = 20;
constexpr float BarWidth = 8;

}

float ScrollView::Progress() const {
    RefreshLayout();
    return wantedProgress.value_or(InverseLerp(0, range, scrolled));
}

void ScrollView::SetProgress(float progress) {
    velocity = 0;
    // Kept as a fraction, since the range may be stale until the next layout, where `Arrange`
    // turns it into a distance.
    wantedProgress = Clamp01(progress);
    Invalidate(Change::Layout);
}

void ScrollView::ScrollTo(float distance) {
    Set(scrolled, std::clamp(distance, 0.0f, range), Change::Layout);
}

std::optional<float> ScrollView::Along(Vector2 screenPoint) const {
    const auto point = FromScreen(screenPoint);
    return point ? std::optional(horizontal ? -point->x : point->y) : std::nullopt;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    velocity = 0;
    lastScrolled = scrolled;
    if (const auto finger = Along(event.position - event.delta))
        grip = scrolled - *finger;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (const auto finger = Along(event.position); finger && grip) {
        // With a grip of -50 and the finger at 30 this asks for -20 and stops at 0; the grip
        // becomes -30, so a finger back at 35 scrolls to 5.
        ScrollTo(*grip + *finger);
        // After running against an end it follows at once when the finger turns back.
        grip = scrolled - *finger;
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    grip.reset();
}

void ScrollView::OnWheel(Vector2 notches) {
    velocity = 0;
    ScrollTo(scrolled + (notches.x - notches.y) * WheelStep);
}

void ScrollView::OnDisable() {
    grip.reset();
    velocity = 0;
}

void ScrollView::OnUpdate() {
    const float seconds = GetTime().UnscaledDeltaTime();
    if (grip && seconds > 0) {
        // Eases towards the measured speed, a fifth of the way in a frame of 0.01 seconds, so one
        // jerky frame does not decide the flick.
        velocity = Lerp(velocity, (scrolled - lastScrolled) / seconds, seconds * 20);
        lastScrolled = scrolled;
    } else if (velocity != 0) {
        ScrollTo(scrolled + velocity * seconds);
        // The power makes the loss independent of the frame rate: two frames of half a second
        // leave the same 0.06 as one of a second.
        velocity *= std::pow(Glide, seconds);
        if (std::abs(velocity) < RestingSpeed || scrolled == 0 || scrolled == range)
            velocity = 0;
    }
}

float ScrollView::WidthOf(Members members) {
    return members.empty() ? 0 : members.front()->PreferredWidth();
}

float ScrollView::HeightOf(Members members, float width) {
    return members.empty() ? 0 : members.front()->PreferredHeight(horizontal ? WidthOf(members) : width);
}

void ScrollView::Arrange(Members members, const Rect& area) {
    const int axis = horizontal ? 0 : 1;
    Vector2 size = area.Size();
    size[axis] = std::max(size[axis], horizontal ? WidthOf(members) : HeightOf(members, size.x));

    // Must be asked before `range` is renewed: at 100 of 100, a growth by 50 then leads to 150 of
    // 150. A range of zero counts as the end too.
    if (followEnd && scrolled >= range - 1 && !wantedProgress)
        wantedProgress = 1;
    range = size[axis] - area.Size()[axis];
    scrolled = wantedProgress ? *std::exchange(wantedProgress, std::nullopt) * range : std::min(scrolled, range);

    const float progress = InverseLerp(0, range, scrolled);
    for (CanvasNode* member : members)
        member->Place(Align(area, size, {progress, 1 - progress}));
}

void ScrollView::DrawOver(const Painter& painter) {
    // Its ends stay clear of rounded corners.
    const Vector2 inset = BarWidth * (horizontal ? Vector2(2.5f, 0.5f) : Vector2(0.5f, 2.5f));
    const Rect lane{painter.surface.rect.min + inset, painter.surface.rect.max - inset};
    if (range < 1 || lane.IsEmpty())
        return;
    const int axis = horizontal ? 0 : 1;
    Vector2 size(BarWidth);
    // A lane of 100 with a range of 100 gives a bar of 50, about the share of the content in
    // sight; for long content it stays at 32 or more.
    size[axis] = std::max(4 * BarWidth, lane.Size()[axis] * lane.Size()[axis] / (lane.Size()[axis] + range));
    const float progress = scrolled / range;
    painter.Add({.rect = Align(lane, size, horizontal ? Vector2(progress, 0) : Vector2(1, 1 - progress)),
                 .color = barColor,
                 .cornerRadius = BarWidth});
}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<LayoutGroup>()
        .Field("horizontal", &ScrollView::horizontal)
        .Field("followEnd", &ScrollView::followEnd)
        .Field("barColor", &ScrollView::barColor);
}

}
