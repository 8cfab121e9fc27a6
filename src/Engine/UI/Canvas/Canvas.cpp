/*
 * Keeps a tree of nodes in step with the objects below the canvas, draws that tree into a sheet
 * and finds what lies under a screen point. Refresh compares two sums over the scene with those of
 * the last layout: a new structure is gathered and laid out, while mere moves are only adopted.
 * Drawing and Raycast call Refresh first, so both work on the current layout. Construct has to
 * supply the system, world and screen before enabling can register anything.
 */
#include "Engine/UI/Canvas/Canvas.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Pointer/Raycasters.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

namespace {

/// Sums up a tree, to tell from one frame to the next whether it has changed.
struct Fingerprint {
    // The rotation makes order count, so two siblings that change places give another sum.
    static void Mix(std::uint64_t& sum, std::uint64_t value) { sum = (std::rotl(sum, 5) ^ value) * 0x9E3779B97F4A7C15; }

    void Add(const SceneObject& object) {
        // Identity and state share one number: id 7 gives 15 when enabled and 14 when disabled.
        for (const Component* component : object.Components())
            Mix(structure, static_cast<std::uint64_t>(component->GetInstanceId()) * 2 + component->IsEnabled());
        Mix(structure, object.Children().size());
        for (const SceneObject* child : object.Children()) {
            Mix(structure, static_cast<std::uint64_t>(child->GetInstanceId()) * 2 + child->IsActiveSelf());
            // Nothing below an inactive child is summed, so changes there start no layout.
            // Activating the child changes the structure, and they are picked up then.
            if (child->IsActiveSelf()) {
                Mix(poses, child->GetTransform().Version());
                Add(*child);
            }
        }
    }

    std::uint64_t structure = 1;
    std::uint64_t poses = 1;
};

}

void Canvas::Construct(UISystem& uiSystem, RenderWorld& renderWorld, Screen& window) {
    // ScaleFactor divides by both sides of the size.
    if (!(size.x > 0 && size.y > 0))
        throw Error("{}: the size of a canvas must be positive", DebugName());
    system = &uiSystem;
    world = &renderWorld;
    screen = &window;
    // Components that note where they are when they start find themselves in place.
    Refresh();
}

void Canvas::OnEnable() {
    if (!system)
        return;
    system->canvases.Add(*this);
    world->sheets.Add(sheet);
}

void Canvas::OnDisable() {
    if (!system)
        return;
    system->canvases.Remove(*this);
    world->sheets.Remove(sheet);
}

// A design of 1080 x 1920 on a screen of 1080 x 2400 has the ratios 1 and 1.25, so the scale is 1
// and Extent gives 1080 x 2400: the spare height goes to the layout, not to bars.
float Canvas::ScaleFactor() const {
    if (space == Space::World || !screen)
        return 1;
    const Vector2 ratio = screen->Size() / size;
    return std::min(ratio.x, ratio.y);
}

Vector2 Canvas::Extent() const {
    return space == Space::World ? size : screen->Size() / ScaleFactor();
}

void Canvas::PoseOverScreen() {
    Transform& transform = GetTransform();
    const Vector3 inherited = transform.Parent() ? transform.Parent()->Scale() : Vector3(1);
    transform.SetPositionAndRotation({screen->Size() / 2.0f, 0}, Quaternion());
    // Dividing by the parent's scale cancels it: a factor of 0.5 under a parent scaled by 2 gives
    // a local scale of 0.25. A parent that is flat along some axis cannot be cancelled, and the
    // local scale then stays as it is.
    if (inherited.x * inherited.y * inherited.z != 0)
        transform.SetLocalScale(ScaleFactor() / inherited);
    // Noted after the canvas's own writes, so that only a later move by someone else makes Refresh
    // pose it again.
    ownPose = transform.Version();
}

void Canvas::Refresh() {
    if (!screen || isRefreshing)
        return;

    // The exchange stores the new extent and hands back the old one for the comparison.
    const bool resized = std::exchange(laidOutExtent, Extent()) != Extent();
    if (space != Space::World && (resized || ownPose != GetTransform().Version()))
        PoseOverScreen();

    Fingerprint now;
    now.Add(Owner());
    // The exchange stands first so that it runs whatever the other tests say. The flag is cleared
    // before the layout, so an element that invalidates during the layout is served by the next
    // Refresh.
    if (std::exchange(needsLayout, false) || resized || now.structure != structure) {
        // An element that asks for a fresh layout while it is being measured comes back to
        // Refresh, which returns at once because of this flag.
        isRefreshing = true;
        Guarded(this, [this] {
            root.Gather(Owner(), *this);
            root.Fill(laidOutExtent);
        });
        isRefreshing = false;
        // The layout itself adds missing RectTransforms and may move objects. Without new sums the
        // next Refresh would take that for a change and lay out again.
        now = {};
        now.Add(Owner());
        needsDrawing = true;
    } else if (now.poses != poses) {
        root.AdoptMoves();
        needsDrawing = true;
    }
    structure = now.structure;
    poses = now.poses;
}

Camera* Canvas::Viewer() const {
    // A camera that was set but is inactive gives none; no other one stands in for it.
    if (camera)
        return camera->IsActiveAndEnabled() ? camera.Get() : nullptr;
    Camera* top = nullptr;
    for (Camera* candidate : world->cameras.All()) {
        // Of the cameras that show the canvas's layer the greatest depth wins, and among equals
        // the last in the list.
        if ((candidate->cullingMask >> Owner().Layer() & 1) && (!top || candidate->depth >= top->depth))
            top = candidate;
    }
    return top;
}

float Canvas::PixelScale() const {
    if (space != Space::World)
        return ScaleFactor() * screen->PixelScale();

    const Camera* viewer = Viewer();
    if (!viewer)
        return 1;
    // The floor keeps the seen height, a divisor below, from reaching zero when a perspective
    // camera stands on the canvas.
    const float distance = glm::distance(viewer->GetTransform().Position(), GetTransform().Position());
    const float seenHeight = 2 * viewer->HalfExtent(std::max(distance, 0.01f), screen->Aspect()).y;
    // Real pixels per unit, then rounded up to a power of two: 1.3 becomes 2, and 0.3 becomes 0.5.
    const float scale = std::abs(GetTransform().Scale().y) * static_cast<float>(screen->PixelHeight()) / seenHeight;
    // In steps, so that a moving camera does not have the glyphs drawn anew in every frame.
    return std::exp2(std::ceil(std::log2(std::clamp(scale, 0.01f, 100.0f))));
}

const DrawList& Canvas::Drawing() {
    Refresh();
    sheet.space = space;
    sheet.sortOrder = sortOrder;
    sheet.view = {-laidOutExtent / 2.0f, laidOutExtent / 2.0f};
    sheet.camera = camera;
    sheet.planeDistance = planeDistance;
    sheet.toWorld = GetTransform().LocalToWorld();
    sheet.layer = Owner().Layer();

    const float pixelScale = PixelScale();
    // The sheet's settings above are copied on each call, but the quads are rebuilt only for one
    // of these three reasons.
    if (std::exchange(needsDrawing, false) || pixelScale != drawnPixelScale ||
        system->AtlasGeneration() != drawnAtlas) {
        drawnPixelScale = pixelScale;
        // Noted before drawing: if drawing itself brings a new atlas generation, the next call
        // draws again.
        drawnAtlas = system->AtlasGeneration();
        sheet.drawing.Clear();
        const Vector2 middle = Vector2(screen->PixelWidth(), screen->PixelHeight()) / 2.0f;
        root.Draw({sheet.drawing, {}, pixelScale, space == Space::World ? std::nullopt : std::optional(middle)});
    }
    return sheet.drawing;
}

std::optional<Vector2> Canvas::FromScreen(Vector2 screenPoint) const {
    // On a screen of 540 x 960 with a scale of 0.5, the point (270, 960) becomes (0, 960).
    if (space != Space::World)
        return (screenPoint - screen->Size() / 2.0f) / ScaleFactor();

    const Camera* viewer = Viewer();
    if (!viewer)
        return std::nullopt;
    const Ray ray = viewer->ScreenPointToRay(screenPoint);
    const Transform& transform = GetTransform();
    const float approach = glm::dot(ray.direction, transform.Forward());
    const float gap = glm::dot(transform.Position() - ray.origin, transform.Forward());
    // Rejects a ray that runs along the canvas or meets it from behind, and a canvas behind the
    // ray's origin. It also keeps the division below away from zero.
    if (approach < 1e-4f || gap < 0)
        return std::nullopt;
    return Vector2(transform.InverseTransformPoint(ray.At(gap / approach)));
}

std::optional<Vector2> Canvas::ToScreen(const Vector3& position) const {
    // PoseOverScreen has made world x and y equal to the screen point.
    if (space != Space::World)
        return Vector2(position);
    const Camera* viewer = Viewer();
    return viewer ? std::optional<Vector2>(viewer->WorldToScreenPoint(position)) : std::nullopt;
}

PointerHit Canvas::Raycast(Vector2 screenPoint) {
    const auto* raycaster = GetComponent<GraphicRaycaster>();
    const bool needsCamera = space == Space::World || (space == Space::Camera && camera);
    const Camera* viewer = needsCamera ? Viewer() : nullptr;
    // Only a disabled raycaster turns touches off; a canvas without one still takes them.
    if ((raycaster && !raycaster->IsEnabled()) || (needsCamera && !viewer))
        return {};

    Refresh();
    const auto point = FromScreen(screenPoint);
    SceneObject* object = point ? root.Pick({}, *point) : nullptr;
    if (!object)
        return {};
    if (!viewer)
        return {object, {screenPoint, 0}};
    // In camera space the canvas's own pose is in screen points, so the place in the world comes
    // from the camera and the plane distance.
    const Vector3 position = space == Space::World ? GetTransform().TransformPoint({*point, 0})
                                                   : viewer->ScreenToWorldPoint({screenPoint, planeDistance});
    return {object, position, glm::distance(viewer->GetTransform().Position(), position)};
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("space", &Canvas::space)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("size", &Canvas::size)
        .Field("camera", &Canvas::camera)
        .Field("planeDistance", &Canvas::planeDistance);
}

}
