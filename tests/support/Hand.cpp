/*
 * Turns objects into screen points and feeds touches, text and keys to the input devices.
 * `Candidates` lays sample points over an object's rects and colliders, `ObjectAt` tells what a
 * finger would meet at a point, and `TryPointOf` joins the two to find a point that really reaches
 * the object. The gestures feed an input and then step the world, so at least one frame has run on
 * it before the call returns.
 */
#include "support/Hand.h"

#include "Engine/Core/Error.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace Testing {

using namespace Engine;

std::optional<Rect> ScreenRectOf(const RectTransform& rect) {
    const Canvas* canvas = rect.Owner().GetComponentInParent<Canvas>();
    if (!canvas || canvas->GetSpace() != Canvas::Space::Screen)
        return std::nullopt;
    const Rect local = rect.LocalRect();
    // Starts inside out, so the first corner sets both ends. All four corners are taken because a
    // rotated rect can have its extremes at any of them.
    Rect area{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const Vector2& corner :
         {local.min, local.max, Vector2(local.min.x, local.max.y), Vector2(local.max.x, local.min.y)}) {
        const auto point = canvas->ToScreen(rect.GetTransform().TransformPoint(Vector3(corner, 0)));
        if (!point)
            return std::nullopt;
        area.min = glm::min(area.min, *point);
        area.max = glm::max(area.max, *point);
    }
    return area;
}

std::string Describe(const Rect& area) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", area.min.x, area.min.y, area.max.x, area.max.y);
}

namespace {

const Camera* TopCamera(TestWorld& world) {
    const auto cameras = world.Resolve<RenderWorld>().cameras.All();
    return cameras.empty() ? nullptr
                           : std::ranges::max(cameras, {}, [](const Camera* camera) { return camera->depth; });
}

/// World positions spread through a box of the object's own space, from the middle outwards.
std::vector<Vector3> Spread(const SceneObject& object, const Bounds& box) {
    constexpr float steps[] = {0, -0.22f, 0.22f, -0.45f, 0.45f};
    std::vector<Vector3> offsets;
    // A flat box needs one layer, so a rect gives 25 points and a box with depth 125.
    for (const float z : std::span(steps).first(box.Size().z > 0 ? std::size(steps) : 1)) {
        for (const float y : steps) {
            for (const float x : steps)
                offsets.emplace_back(x, y, z);
        }
    }
    // Puts offset (0, 0, 0) first, which is why callers may take the front point as the middle.
    std::ranges::sort(offsets, {}, [](const Vector3& offset) { return glm::length(offset); });
    // The outermost step stays inside the edge: a box 100 wide around 0 is sampled from -45 to 45.
    for (Vector3& offset : offsets)
        offset = object.GetTransform().TransformPoint(box.Center() + box.Size() * offset);
    return offsets;
}

}

std::vector<Vector2> Hand::Candidates(const SceneObject& object) {
    std::ranges::for_each(world.Resolve<UISystem>().canvases.All(), &Canvas::Refresh);
    std::vector<Vector2> points;
    for (const auto* rect : object.GetComponentsInChildren<RectTransform>()) {
        const auto* canvas = rect->Owner().GetComponentInParent<Canvas>();
        const Rect local = rect->LocalRect();
        for (const Vector3& position : Spread(rect->Owner(), {{local.min, 0}, {local.max, 0}})) {
            if (const auto point = canvas ? canvas->ToScreen(position) : std::nullopt)
                points.push_back(*point);
        }
    }
    // Comes after the rects, so an object with both is tried on its canvas first.
    if (const Camera* camera = TopCamera(world)) {
        for (const auto* collider : object.GetComponentsInChildren<Collider>()) {
            for (const Vector3& position : Spread(collider->Owner(), collider->LocalBounds()))
                points.emplace_back(camera->WorldToScreenPoint(position));
        }
    }
    return points;
}

const SceneObject* Hand::ObjectAt(Vector2 point) {
    if (!Rect{{}, world.Resolve<Screen>().Size()}.Contains(point))
        return nullptr;
    // The UI lies over the scene: a collider is looked for only where no canvas object is hit.
    if (const PointerHit hit = world.Resolve<UISystem>().Raycast(point); hit.object)
        return hit.object.Get();
    const Camera* camera = TopCamera(world);
    const auto hit = camera ? world.Resolve<Physics>().Raycast(camera->ScreenPointToRay(point), camera->farClipPlane,
                                                               static_cast<std::uint32_t>(camera->cullingMask))
                            : std::nullopt;
    return hit ? &hit->collider->Owner() : nullptr;
}

std::optional<Vector2> Hand::TryPointOf(const SceneObject& object) {
    // A collider below the object may be a trigger of its own, so it is the second choice.
    std::optional<Vector2> below;
    for (const Vector2& point : Candidates(object)) {
        const SceneObject* hit = ObjectAt(point);
        if (hit == &object)
            return point;
        // Remembered, not returned, as a later point may still meet the object itself.
        if (!below && hit && hit->IsSelfOrBelow(object))
            below = point;
    }
    return below;
}

Vector2 Hand::PointOf(const SceneObject& object) {
    if (const auto point = TryPointOf(object))
        return *point;
    // From here on the call fails; the checks just choose the message, from the plainest cause to
    // what lies in the way.
    if (!object.IsActiveInHierarchy())
        throw Error("{} cannot be touched: it is inactive", object.Path());
    const auto points = Candidates(object);
    if (points.empty())
        throw Error("{} cannot be touched: it is on no canvas, and no camera sees a collider of it", object.Path());
    const SceneObject* other = ObjectAt(points.front());
    throw Error("{} cannot be touched: at its middle, ({:.0f}, {:.0f}), a finger meets {}", object.Path(),
                points.front().x, points.front().y, other ? other->Path() : "nothing");
}

Vector2 Hand::CenterOf(std::string_view path) {
    const SceneObject& object = world.Object(path);
    if (const auto points = Candidates(object); !points.empty())
        return points.front();
    // With no candidate, the object's own position stands in, projected unless it is under a
    // canvas or there is no camera.
    const Camera* camera = object.GetComponentInParent<Canvas>() ? nullptr : TopCamera(world);
    const Vector3 position = object.GetTransform().Position();
    return camera ? camera->WorldToScreenPoint(position) : position;
}

void Hand::Tap(Vector2 point) {
    Press(point);
    Release();
}

void Hand::FingerTap(Vector2 point) {
    Press(point);
    world.StepSeconds(0.1f);
    Release();
}

void Hand::Press(Vector2 point) {
    Devices().FeedPress(point);
    world.Step();
}

void Hand::MoveTo(Vector2 point, float seconds) {
    const Vector2 from = Devices().Position();
    // At least one frame, so a move of zero seconds still arrives. If `FrameTime` is 1/60 s, 0.2 s
    // makes 12 frames, and the last has the fraction 12/12, which is `point` itself.
    const int frames = std::max(1, RoundToInt(seconds / TestWorld::FrameTime));
    for (int frame = 1; frame <= frames; ++frame) {
        Devices().FeedMove(glm::mix(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        world.Step();
    }
}

void Hand::Release() {
    Devices().FeedRelease(Devices().Position());
    world.Step();
}

void Hand::Drag(Vector2 from, Vector2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    world.StepSeconds(0.25f);
    Release();
}

void Hand::Swipe(Vector2 by) {
    const Vector2 middle = world.Resolve<Screen>().Size() / 2.0f;
    // A swipe by (200, 0) on a screen 1000 wide runs from x 400 to x 600.
    Press(middle - by / 2.0f);
    MoveTo(middle + by / 2.0f, 0.15f);
    Release();
}

void Hand::Type(std::string_view text) {
    Devices().FeedText(text);
    world.Step();
}

void Hand::PressKey(Key key) {
    // Down and up are both fed before the next step, so the key is not held across a frame.
    Devices().FeedKey(key, true);
    Devices().FeedKey(key, false);
    world.Step(2);
}

}
