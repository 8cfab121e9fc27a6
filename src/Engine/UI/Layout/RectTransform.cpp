/*
 * Works out where a rectangle lies in its parent from its anchors, pivot and size, and moves its
 * object's transform there. Assign takes the laid-out box, keeps it around the pivot in `rect`,
 * and tells its own placing from a foreign move by comparing the transform with `placed`. What
 * others moved is kept in `moved` and added to each later placing.
 */
#include "Engine/UI/Layout/RectTransform.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

void Edges::OnLoaded() {
    // Emptying `sides` keeps a later load without it from overwriting the edges again.
    const std::vector<float> given = std::exchange(sides, {});
    if (given.empty())
        return;
    if (given.size() == 3 || given.size() > 4)
        throw Error("expected one number, [x, y] or [left, top, right, bottom]");
    left = given[0];
    // The remainder repeats short lists: [8, 4] gives left 8, top 4, right 8, bottom 4, and a
    // single number goes to all four. Three would pair up wrongly, so they are refused above.
    top = given[1 % given.size()];
    right = given[2 % given.size()];
    bottom = given[3 % given.size()];
}

void Edges::Describe(Type<Edges>& type) {
    type.Field("left", &Edges::left)
        .Field("top", &Edges::top)
        .Field("right", &Edges::right)
        .Field("bottom", &Edges::bottom)
        .Field("sides", &Edges::sides)
        .Shorthand("sides");
}

Rect RectTransform::LocalRect() const {
    RefreshLayout();
    // Before the first placing there may be no box yet, so the object's own size stands in.
    return placed || !rect.IsEmpty() ? rect : Align({}, size, pivot.value_or(Vector2(0.5f)));
}

Anchor RectTransform::GetAnchor() const {
    return anchor.value_or(size == Vector2() && !anchorMin && !anchorMax ? Anchor::Stretch : Anchor::Center);
}

Rect RectTransform::Anchors() const {
    const auto preset = [](Anchor kind) -> Rect {
        switch (kind) {
        case Anchor::Stretch:
        case Anchor::Page:
            return {{0, 0}, {1, 1}};
        case Anchor::StretchTop:
            return {{0, 1}, {1, 1}};
        case Anchor::StretchBottom:
            return {{0, 0}, {1, 0}};
        case Anchor::StretchLeft:
            return {{0, 0}, {0, 1}};
        case Anchor::StretchRight:
            return {{1, 0}, {1, 1}};
        case Anchor::StretchX:
            return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::StretchY:
            return {{0.5f, 0}, {0.5f, 1}};
        default:
            // The first nine are the alignments.
            const Vector2 point = ToFraction(static_cast<Alignment>(kind));
            return {point, point};
        }
    };
    // Explicit corners win over the preset, and one alone serves as both, which makes a point.
    if (anchorMin || anchorMax)
        return {anchorMin ? *anchorMin : *anchorMax, anchorMax ? *anchorMax : *anchorMin};
    return preset(GetAnchor());
}

Vector2 RectTransform::Grip() const {
    // Without a pivot, a preset lays the matching point on the anchor: at the top right, the
    // rectangle's own top right corner.
    return pivot.value_or(anchorMin || anchorMax ? Vector2(0.5f) : Anchors().Center());
}

void RectTransform::Assign(const Rect& box) {
    rect = Align({}, glm::max(box.Size(), 0.0f), pivot.value_or(Vector2(0.5f)));
    const Vector2 home = box.min - rect.min + offset;

    const Vector3 current = GetTransform().LocalPosition();
    if (!placed)
        moved = *(placed = current);
    Vector3 position = current;
    for (const int axis : {0, 1}) {
        // Each axis is judged by itself. If home is 60 and someone moves x from 60 to 75, `moved`
        // becomes 15; when home later becomes 80, x is set to 95.
        if (current[axis] == (*placed)[axis])
            position[axis] = home[axis] + moved[axis];
        else
            moved[axis] = current[axis] - home[axis];
    }
    placed = position;
    if (position != current)
        GetTransform().SetLocalPosition(position);
}

void RectTransform::AdoptMove() {
    // Measures the move against `placed`, not against a new home, so that a layout change in
    // between is not mistaken for part of it. Assign then finds the two equal and applies the sum.
    if (const Vector2 current = GetTransform().LocalPosition(); placed)
        moved += current - *std::exchange(placed, current);
}

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchor", &RectTransform::anchor)
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("size", &RectTransform::size)
        .Field("minSize", &RectTransform::minSize)
        .Field("maxSize", &RectTransform::maxSize)
        .Field("offset", &RectTransform::offset)
        .Field("margin", &RectTransform::margin)
        .Field("flex", &RectTransform::flex)
        .Field("ignoreLayout", &RectTransform::ignoreLayout);
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight);
}

}
