#pragma once

#include "Engine/UI/Canvas/UIElement.h"
#include "Engine/UI/Layout/Edges.h"

namespace Engine {

// clang-format off
/// Where a rectangle sits in its parent.
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Stretch,
    /// The whole width or height, at an edge or through the middle.
    StretchTop, StretchBottom, StretchLeft, StretchRight, StretchX, StretchY,
    /// Like `Stretch`, but no wider than the canvas's design.
    Page,
};
// clang-format on

/// The rectangle of an object on a canvas; "Rect" in data. An object without one is given one that fills its parent.
///
/// The layout puts the object's transform at the pivot. Whoever moves the transform moves the rectangle, which from
/// then on keeps that distance from where the layout would put it.
class RectTransform final : public UIElement {
public:
    /// As laid out, in the object's units, around the pivot.
    Rect LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }

    /// A length of 0 is that of the content. Along an axis that stretches it has no effect.
    void SetSize(Vector2 value) { Set(size, value, Change::Layout); }
    void SetWidth(float width) { SetSize({width, size.y}); }
    void SetHeight(float height) { SetSize({size.x, height}); }
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value) { Set(offset, value, Change::Layout); }
    void SetAnchor(Anchor value) { Set(anchor, value, Change::Layout); }

    /// Its share of the room that is left in a row or column.
    float Flex() const { return flex; }
    bool IgnoresLayout() const { return ignoreLayout; }

    static void Describe(Type<RectTransform>& type);

private:
    friend class CanvasNode;

    Anchor GetAnchor() const;
    /// As fractions of the parent.
    Rect Anchors() const;
    /// Which of its points it lays on the anchor.
    Vector2 Grip() const;
    /// Takes the rectangle in the parent's units.
    void Assign(const Rect& box);
    void AdoptMove();

    std::optional<Anchor> anchor;
    std::optional<Vector2> anchorMin;
    std::optional<Vector2> anchorMax;
    std::optional<Vector2> pivot;
    Vector2 size;
    Vector2 minSize;
    Vector2 maxSize;
    Vector2 offset;
    Edges margin;
    float flex = 0;
    bool ignoreLayout = false;

    Rect rect;
    /// The local position that the layout last saw or set.
    std::optional<Vector2> placed;
    Vector2 moved;
};

/// Lets the game say how large an object is, in place of its rectangle's size or its content.
class LayoutElement final : public UIElement {
public:
    /// Negative says nothing.
    float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float width) { Set(preferredWidth, width, Change::Layout); }
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float height) { Set(preferredHeight, height, Change::Layout); }

    static void Describe(Type<LayoutElement>& type);

private:
    float preferredWidth = -1;
    float preferredHeight = -1;
};

}
