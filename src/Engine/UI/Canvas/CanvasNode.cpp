/*
 * Mirrors the objects of one canvas as a tree of nodes that measures, places, draws and picks
 * them. Gather has to run first, since the other methods use the object and rectangle that it
 * stores. Sizes are then asked for from the bottom up and handed out from the top down, widths
 * before heights. Drawing and picking go down the tree with a surface passed by value, so what one
 * branch changes never reaches its siblings.
 */
#include "Engine/UI/Canvas/CanvasNode.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Layout/LayoutGroups.h"
#include "Engine/UI/Layout/RectTransform.h"

namespace Engine {

namespace {

// None when the axes span almost no area, as with a scale of zero, because there is no inverse
// then.
std::optional<Vector2> Untransform(const glm::mat3x2& transform, Vector2 point) {
    const glm::mat2 axes(transform[0], transform[1]);
    if (std::abs(glm::determinant(axes)) < 1e-8f)
        return std::nullopt;
    return glm::inverse(axes) * (point - transform[2]);
}

}

void CanvasNode::Gather(SceneObject& source, Canvas& canvas) {
    object = &source;
    isRoot = object == &canvas.Owner();
    designWidth = canvas.DesignSize().x;
    rect = source.GetComponent<RectTransform>();
    if (!rect)
        rect = &source.AddComponent<RectTransform>();
    // Both measures hold only until the next Gather; any change that affects a size must therefore
    // lead to a new layout.
    preferredWidth.reset();
    measured.reset();

    group = nullptr;
    layoutElement = nullptr;
    elements.clear();
    for (Component* component : source.Components()) {
        auto* element = dynamic_cast<UIElement*>(component);
        if (!element)
            continue;
        // Disabled elements get their canvas too, before they are skipped below, so that they can
        // still invalidate it.
        if (element->canvas != &canvas)
            element->canvas = canvas;
        if (element == rect || !element->IsEnabled())
            continue;
        if (auto* asGroup = dynamic_cast<LayoutGroup*>(element))
            group = asGroup;
        else if (auto* asLayoutElement = dynamic_cast<LayoutElement*>(element))
            layoutElement = asLayoutElement;
        elements.push_back(element);
    }

    std::size_t count = 0;
    for (SceneObject* child : source.Children()) {
        // A nested canvas lays out its own objects.
        if (child->GetComponent<Canvas>())
            continue;
        // Nodes of the last layout are used again in order, so their vectors keep their memory.
        if (count == children.size())
            children.emplace_back();
        children[count++].Gather(*child, canvas);
    }
    children.resize(count);

    // Members are pointers into the vector of children, so they may be taken only once its size is
    // final: growing it could move the nodes.
    members.clear();
    for (CanvasNode& child : children) {
        if (!child.rect->IgnoresLayout())
            members.push_back(&child);
    }
}

std::optional<float> CanvasNode::OwnSize(int axis) const {
    if (layoutElement) {
        const float length = axis == 0 ? layoutElement->PreferredWidth() : layoutElement->PreferredHeight();
        // Zero counts as a size here and a negative length as none. With -1 here and 200 in the
        // rectangle the result is 200; with 0 here it is 0.
        if (length >= 0)
            return length;
    }
    return rect->size[axis] > 0 ? std::optional(rect->size[axis]) : std::nullopt;
}

bool CanvasNode::HasOwnSize(int axis) const {
    return OwnSize(axis).has_value();
}

bool CanvasNode::Stretches(int axis) const {
    return rect->Anchors().Size()[axis] > 0;
}

float CanvasNode::Limit(int axis, float length) const {
    // The limits leave the margin out while the length includes it: with a margin of 20 and a
    // maximum of 300, a length of 400 becomes 320.
    const float margin = rect->margin.Total()[axis];
    if (axis == 0 && rect->GetAnchor() == Anchor::Page)
        length = std::min(length, designWidth);
    if (rect->maxSize[axis] > 0)
        length = std::min(length, rect->maxSize[axis] + margin);
    // Applied last, so the minimum wins over a smaller maximum.
    return std::max(length, rect->minSize[axis] + margin);
}

float CanvasNode::PreferredWidth() {
    if (preferredWidth)
        return *preferredWidth;

    float width = OwnSize(0).value_or(0);
    if (!HasOwnSize(0)) {
        for (UIElement* element : elements)
            width = std::max(width, element->ContentWidth());
        // A group decides alone how its members add up. Without one they lie over each other, and
        // the largest active member counts.
        if (group)
            width = std::max(width, group->WidthOf(members) + group->padding.Total().x);
        for (CanvasNode* member : members) {
            if (!group && member->IsActive())
                width = std::max(width, member->PreferredWidth());
        }
    }
    return *(preferredWidth = Limit(0, width + rect->margin.Total().x));
}

float CanvasNode::PreferredHeight(float outerWidth) {
    // Only the last width is remembered, so asking with two widths in turn measures the whole
    // branch each time.
    if (measured && measured->x == outerWidth)
        return measured->y;

    const float width = outerWidth - rect->margin.Total().x;
    float height = OwnSize(1).value_or(0);
    if (!HasOwnSize(1)) {
        for (UIElement* element : elements)
            height = std::max(height, element->ContentHeight(width));
        if (group) {
            const Vector2 padding = group->padding.Total();
            height = std::max(height, group->HeightOf(members, width - padding.x) + padding.y);
        }
        for (CanvasNode* member : members) {
            if (!group && member->IsActive())
                height = std::max(height, member->PreferredHeight(member->WidthIn(width)));
        }
    }
    measured = {outerWidth, Limit(1, height + rect->margin.Total().y)};
    return measured->y;
}

float CanvasNode::LengthIn(int axis, float parentLength, float preferred) const {
    // Anchors that span half of a parent 400 long give 200, whatever the content asks for.
    if (Stretches(axis))
        return Limit(axis, parentLength * rect->Anchors().Size()[axis]);
    // Content wraps, shrinks or scrolls rather than leave its parent.
    return HasOwnSize(axis) || parentLength <= 0 ? preferred : Limit(axis, std::min(preferred, parentLength));
}

float CanvasNode::WidthIn(float parentWidth) {
    // A stretched node ignores its preferred width, so that is not measured.
    return LengthIn(0, parentWidth, Stretches(0) ? 0 : PreferredWidth());
}

void CanvasNode::PlaceByAnchors(const Rect& parent) {
    // The width comes first because wrapped content takes its height from it.
    const float width = WidthIn(parent.Size().x);
    const float height = LengthIn(1, parent.Size().y, Stretches(1) ? 0 : PreferredHeight(width));
    const Rect anchors = rect->Anchors();
    // Anchors that meet give an area without size, and the grip then says which part of the node
    // sits there. With x from -200 to 200, both anchors at 1, a width of 100 and a grip of 1, it
    // lies from 100 to 200.
    const Rect area{parent.min + parent.Size() * anchors.min, parent.min + parent.Size() * anchors.max};
    Place(Align(area, {width, height}, rect->Grip()));
}

void CanvasNode::Place(const Rect& slot) {
    rect->Assign(rect->margin.Inset(slot));
    ArrangeChildren();
}

void CanvasNode::Fill(Vector2 size) {
    // The root is centred on the canvas's origin, with no margin or limits: 1080 x 1920 runs from
    // (-540, -960) to (540, 960).
    rect->rect = {-size / 2.0f, size / 2.0f};
    ArrangeChildren();
}

void CanvasNode::ArrangeChildren() {
    if (group)
        group->Arrange(members, group->padding.Inset(rect->rect));
    for (CanvasNode& child : children) {
        // Children that ignore the layout are not among the group's members, so their anchors
        // place them even under a group.
        if (!group || child.rect->IgnoresLayout())
            child.PlaceByAnchors(rect->rect);
    }
}

void CanvasNode::AdoptMoves() {
    for (CanvasNode& child : children) {
        if (child.IsActive()) {
            child.rect->AdoptMove();
            child.AdoptMoves();
        }
    }
}

void CanvasNode::Enter(Surface& surface) const {
    // The root's own units are those of the canvas; adding its transform would apply the pose of
    // the canvas twice.
    if (!isRoot) {
        const Transform& local = object->GetTransform();
        const Vector2 xAxis = local.LocalRotation() * Right * local.LocalScale().x;
        const Vector2 yAxis = local.LocalRotation() * Up * local.LocalScale().y;
        surface.transform = Chain(surface.transform, {xAxis, yAxis, Vector2(local.LocalPosition())});
    }
    // Set before the elements adjust the surface, so that they can use the rectangle.
    surface.rect = rect->rect;
    for (const UIElement* element : elements)
        element->Adjust(surface);
}

void CanvasNode::ClipChildren(Surface& surface) const {
    if (std::ranges::any_of(elements, &UIElement::ClipsChildren))
        surface.ClipToRect();
}

void CanvasNode::Draw(Painter painter) {
    Enter(painter.surface);
    // Tints multiply on the way down, so nothing below could be seen either.
    if (painter.surface.tint.a <= 0)
        return;
    // Reset to 1 because children inherit the scale through the transform and would otherwise
    // shrink again.
    if (const float scale = std::exchange(painter.surface.drawnScale, 1); scale != 1) {
        // Keeps the centre in place: with the centre at 10 and a scale of 0.8 the shift is 2, and
        // 10 * 0.8 + 2 is 10 again.
        const Vector2 shift = rect->rect.Center() * (1 - scale);
        painter.surface.transform = Chain(painter.surface.transform, {{scale, 0}, {0, scale}, shift});
    }
    for (UIElement* element : elements)
        Guarded(element, [&] { element->Draw(painter); });

    // Comes after the node's own drawing, which it leaves whole; the children and DrawOver are
    // clipped.
    ClipChildren(painter.surface);
    for (CanvasNode& child : children) {
        if (child.IsActive())
            child.Draw(painter);
    }
    for (UIElement* element : elements)
        element->DrawOver(painter);
}

SceneObject* CanvasNode::Pick(Surface surface, Vector2 point) const {
    Enter(surface);
    // Ends the whole branch: children of an untouchable object cannot be hit.
    if (!surface.touchable)
        return nullptr;

    // The copy keeps the node's own clip out of the test of the node itself below.
    Surface below = surface;
    ClipChildren(below);
    // Later children are drawn on top, so they are asked first. They are also asked before the
    // node's own rectangle is tested, so a child that sticks out can be hit unless it is clipped.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (SceneObject* hit = child->IsActive() ? child->Pick(below, point) : nullptr)
            return hit;
    }

    if (std::ranges::none_of(elements, &UIElement::TakesTouches) || (surface.clip && !surface.clip->Contains(point)))
        return nullptr;
    const auto local = Untransform(surface.transform, point);
    return local && surface.rect.Contains(*local) ? object : nullptr;
}

}
