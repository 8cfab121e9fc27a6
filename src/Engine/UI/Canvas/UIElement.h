#pragma once

#include "Engine/Animation/IAnimatable.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Canvas;

/// The flat transform that applies `inner`, then `outer`.
glm::mat3x2 Chain(const glm::mat3x2& outer, const glm::mat3x2& inner);

/// What an object on a canvas inherits from those above it.
struct Surface {
    /// Narrows `clip` to the object's rectangle.
    void ClipToRect();

    /// From the object's units to those of the canvas.
    glm::mat3x2 transform{1, 0, 0, 1, 0, 0};
    /// The object's rectangle, in its own units.
    Rect rect;
    /// Shrinks the picture of this object and those below it, but not where they can be touched.
    float drawnScale = 1;
    Color tint = Color::White();
    /// In the units of the canvas.
    std::optional<Rect> clip;
    bool touchable = true;
    bool interactable = true;
};

/// Draws on behalf of one object.
struct Painter {
    /// Places, tints and clips the quad.
    void Add(Quad quad) const;

    DrawList& list;
    Surface surface;
    /// Real pixels per unit of the canvas.
    float pixelScale;
    /// Where the canvas's origin lies in real pixels; none on a canvas in the world.
    std::optional<Vector2> pixelOrigin;
};

/// A component that has a part in the layout, the picture or the touches of the nearest canvas above it.
class UIElement : public Component, public IAnimatable {
protected:
    enum class Change { Look, Layout };

    void Invalidate(Change change) const;

    template <class T>
    void Set(T& field, const std::type_identity_t<T>& value, Change change) {
        if (!(field == value)) {
            field = value;
            Invalidate(change);
        }
    }

    /// Brings the layout of its canvas, if any, up to date.
    void RefreshLayout() const;
    /// A screen point in the object's own units; none when the object is on no canvas or has no area.
    std::optional<Vector2> FromScreen(Vector2 screenPoint) const;

private:
    friend class CanvasNode;

    void OnFieldsAnimated() override { Invalidate(Change::Layout); }

    /// The size that it asks for when its object is given none.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    /// Changes what the object and those below it inherit.
    virtual void Adjust(Surface& /*surface*/) const {}
    virtual void Draw(const Painter& /*painter*/) {}
    virtual bool ClipsChildren() const { return false; }
    /// After the children.
    virtual void DrawOver(const Painter& /*painter*/) {}
    /// Whether a touch on the object's rectangle stops there.
    virtual bool TakesTouches() const { return false; }

    /// Set when that canvas is laid out.
    Handle<Canvas> canvas;
};

}
