#pragma once

#include "Engine/UI/Canvas/UIElement.h"

namespace Engine {

class LayoutElement;
class LayoutGroup;
class RectTransform;

/// An object on a canvas with its enabled elements, gathered anew for each layout.
class CanvasNode {
public:
    CanvasNode() = default;
    /// Never copied: it points to its own children.
    CanvasNode(CanvasNode&&) = default;

    void Gather(SceneObject& source, Canvas& canvas);

    const RectTransform& GetRect() const { return *rect; }
    bool IsActive() const { return object->IsActiveSelf(); }

    // Sizes here include the margin.
    /// Whether the author or the game has said how long it is along x (0) or y (1).
    bool HasOwnSize(int axis) const;
    float PreferredWidth();
    float PreferredHeight(float width);
    /// The nearest length that its limits allow.
    float Limit(int axis, float length) const;
    /// Gives it that part of its parent, and lays out what is below it.
    void Place(const Rect& slot);
    void PlaceByAnchors(const Rect& parent);
    /// Lays out the children of a root.
    void Fill(Vector2 size);
    /// Takes over the moves that were made through transforms.
    void AdoptMoves();

    void Draw(Painter painter);
    /// The topmost object that takes a touch at a point of the canvas.
    SceneObject* Pick(Surface surface, Vector2 point) const;

private:
    std::optional<float> OwnSize(int axis) const;
    bool Stretches(int axis) const;
    float WidthIn(float parentWidth);
    float LengthIn(int axis, float parentLength, float preferred) const;
    void ArrangeChildren();
    void Enter(Surface& surface) const;
    void ClipChildren(Surface& surface) const;

    SceneObject* object = nullptr;
    RectTransform* rect = nullptr;
    LayoutGroup* group = nullptr;
    LayoutElement* layoutElement = nullptr;
    std::vector<UIElement*> elements;
    std::vector<CanvasNode> children;
    /// The children that count towards its size, and that a group places.
    std::vector<CanvasNode*> members;
    float designWidth = 0;
    bool isRoot = false;
    std::optional<float> preferredWidth;
    /// A width, and the height that it gave.
    std::optional<Vector2> measured;
};

}
