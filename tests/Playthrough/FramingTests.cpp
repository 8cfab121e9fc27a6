#include "Engine/Entities/Filter.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RenderWorld.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/Toggle.h"
#include "OstrelScript/CameraView/CloseupObject.h"
#include "OstrelScript/ITransitionMonitor.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/Inventory/Item3dDisplay.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Triggers/TapTrigger.h"
#include "OstrelScript/ZBehaviour/DissolveBehaviour.h"
#include "ZView/Inventory/ButtonView.h"
#include "ZView/Inventory/InventoryComponents.h"
#include "ZView/Rooms/RoomManager.h"
#include "ZView/Rooms/RotationHelpers.h"
#include "support/Levels.h"
#include "support/Walk.h"

#include <map>
#include <set>

namespace {

using namespace Testing;
using namespace Engine;
using OstrelScript::CameraView::CloseupObject;

/// An upright phone and a wide window, in real pixels.
constexpr glm::ivec2 Windows[] = {{540, 960}, {1280, 720}};

/// How much of a target a finger needs, across, in the window's real pixels.
constexpr float FingerBreadth = 40;

/// Something drawn, as it stands now.
struct Solid {
    Renderer* renderer;
    const Mesh* mesh;
    Matrix4 toWorld;
    Bounds bounds;
};

/// A glow hides nothing, and is no part of what is shown.
std::vector<Solid> SolidsOf(std::span<Renderer* const> renderers) {
    std::vector<Solid> solids;
    for (Renderer* renderer : renderers) {
        const Mesh* mesh = renderer->SharedMesh();
        if (mesh && mesh->Facing() == Geometry::Facing::Fixed && !mesh->Indices().empty() &&
            renderer->MaterialOf(0).blend != Material::Blend::Additive)
            solids.push_back({renderer, mesh, renderer->ToWorld(), renderer->WorldBounds()});
    }
    return solids;
}

/// Where the ray enters the box, if it does.
std::optional<float> Enters(const Ray& ray, const Bounds& box) {
    float from = 0, to = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float reciprocal = 1 / ray.direction[axis];
        float near = (box.min[axis] - ray.origin[axis]) * reciprocal;
        float far = (box.max[axis] - ray.origin[axis]) * reciprocal;
        if (near > far)
            std::swap(near, far);
        from = std::max(from, std::isnan(near) ? from : near);
        to = std::min(to, std::isnan(far) ? to : far);
    }
    return from <= to ? std::optional(from) : std::nullopt;
}

/// The distance to the nearest triangle, from either side.
std::optional<float> Hit(const Ray& ray, const Solid& solid) {
    if (!Enters(ray, solid.bounds))
        return std::nullopt;
    const Matrix4 toLocal = glm::inverse(solid.toWorld);
    const Vector3 origin = toLocal * Vector4(ray.origin, 1);
    const Vector3 direction = toLocal * Vector4(ray.direction, 0);
    const auto vertices = solid.mesh->Vertices();
    const auto indices = solid.mesh->Indices();
    std::optional<float> nearest;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]].position;
        const Vector3 ab = vertices[indices[i + 1]].position - a;
        const Vector3 ac = vertices[indices[i + 2]].position - a;
        const Vector3 p = glm::cross(direction, ac);
        const float determinant = glm::dot(ab, p);
        if (std::abs(determinant) < 1e-12f)
            continue;
        const Vector3 s = origin - a;
        const float u = glm::dot(s, p) / determinant;
        const Vector3 q = glm::cross(s, ab);
        const float v = glm::dot(direction, q) / determinant;
        const float t = glm::dot(ac, q) / determinant;
        if (u >= 0 && v >= 0 && u + v <= 1 && t > 0 && (!nearest || t < *nearest))
            nearest = t;
    }
    return nearest;
}

/// The screen's rectangle around the points, none of them behind the camera.
std::optional<Rect> Footprint(const Camera& camera, const std::vector<Vector3>& points) {
    Rect area{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const Vector3& point : points) {
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        if (onScreen.z < camera.nearClipPlane)
            return std::nullopt;
        area.min = glm::min(area.min, Vector2(onScreen));
        area.max = glm::max(area.max, Vector2(onScreen));
    }
    return area;
}

/// The corners of a box in an object's own space, in the world.
std::vector<Vector3> Corners(const Transform& transform, const Bounds& box) {
    std::vector<Vector3> corners;
    for (int corner = 0; corner < 8; ++corner)
        corners.push_back(
            transform.TransformPoint({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                      corner & 4 ? box.max.z : box.min.z}));
    return corners;
}

std::vector<Vector3> WorldVertices(const Solid& solid) {
    std::vector<Vector3> points;
    for (const MeshVertex& vertex : solid.mesh->Vertices())
        points.emplace_back(solid.toWorld * Vector4(vertex.position, 1));
    return points;
}

/// Each fault once, with the moment it was first seen.
struct Faults {
    /// Keeps the first detail.
    void Add(std::string what, std::string_view detail) { seen.emplace(std::move(what), detail); }
    std::vector<std::string> All() const {
        std::vector<std::string> all;
        for (const auto& [what, when] : seen)
            all.push_back(fmt::format("{}, {}", what, when));
        return all;
    }

    std::map<std::string, std::string> seen;
};

struct Mark {
    std::string name;
    Rect area;
};

/// The buttons and toggles on the screen canvases that show.
std::vector<const SceneObject*> ScreenControls(Game& game) {
    std::vector<const SceneObject*> controls;
    for (Canvas* canvas : game.Resolve<UISystem>().canvases.All()) {
        if (canvas->GetSpace() != Canvas::Space::Screen || !canvas->Owner().IsActiveInHierarchy())
            continue;
        for (const auto* button : canvas->Owner().GetComponentsInChildren<Button>())
            controls.push_back(&button->Owner());
        for (const auto* toggle : canvas->Owner().GetComponentsInChildren<Toggle>())
            controls.push_back(&toggle->Owner());
    }
    return controls;
}

/// Where the object lies on screen, and with `withParts` each part below it that shows, each under its own name.
void AddMarks(const SceneObject& object, bool withParts, std::vector<Mark>& marks) {
    const auto add = [&](const RectTransform& rect) {
        if (const auto area = ScreenRectOf(rect); area && !area->IsEmpty())
            marks.push_back({rect.Owner().Path(), *area});
    };
    if (!withParts) {
        if (const auto* rect = object.GetComponent<RectTransform>())
            add(*rect);
        return;
    }
    for (const auto* rect : object.GetComponentsInChildren<RectTransform>())
        add(*rect);
}

/// What lies over the picture: the item bar along its whole length, and every button that shows. The back arrow counts
/// even while it is hidden, since a close-up brings it. With `withParts`, also all that a button shows below it, such
/// as the hint's price, and the top bar's coin counter, which lies over the picture though most of it is no button:
/// every control, for what is to be tapped.
std::vector<Mark> Overlays(Game& game, bool withParts = false) {
    std::ranges::for_each(game.Resolve<UISystem>().canvases.All(), &Canvas::Refresh);
    std::vector<Mark> marks;
    for (const char* path : {"Inventory/Cells", "BackArrow/Arrow"})
        if (const SceneObject* object = game.TryObject(path))
            AddMarks(*object, false, marks);
    if (const SceneObject* counter = game.TryObject("Coins/Panel");
        withParts && counter && counter->IsActiveInHierarchy())
        AddMarks(*counter, true, marks);
    for (const SceneObject* control : ScreenControls(game))
        AddMarks(*control, withParts, marks);
    return marks;
}

/// The colliders that catch the trigger's taps.
std::vector<const Collider*> CollidersOf(const OstrelScript::Triggers::TouchTrigger& trigger) {
    std::vector<const Collider*> colliders;
    if (const auto* several = dynamic_cast<const OstrelScript::Triggers::TapCollidersTrigger*>(&trigger)) {
        for (const auto& collider : several->colliderList)
            if (collider && collider->Owner().IsActiveInHierarchy())
                colliders.push_back(collider.Get());
    } else if (const auto* own = trigger.Owner().GetComponent<Collider>()) {
        colliders.push_back(own);
    }
    return colliders;
}

/// Says what is wrong with an area of the screen that must show whole and clear.
void Judge(const Rect& shown, const Vector2& screen, const std::vector<Mark>& marks, Faults& faults,
           const std::string& place, std::string_view when) {
    const std::string detail = fmt::format("{}, at {}", when, Describe(shown));
    if (shown.min.x < 0 || shown.min.y < 0 || shown.max.x > screen.x || shown.max.y > screen.y)
        faults.Add(fmt::format("{}: it leaves the screen of {:.0f} x {:.0f}", place, screen.x, screen.y), detail);
    for (const Mark& mark : marks) {
        if (!mark.area.Intersection(shown).IsEmpty())
            faults.Add(fmt::format("{}: it lies under {} at {}", place, mark.name, Describe(mark.area)), detail);
    }
}

/// Looks at every close-up that could be entered now, and at the item shown in 3D, in both windows.
class Inspector {
public:
    Inspector(Game& game, std::string scene) : game(game), scene(std::move(scene)) {}

    /// With `onlyHere`, only the close-up or the item that is on screen now, as while a line is said over it.
    void Look(std::string_view when, bool onlyHere = false) {
        Screen& screen = game.Resolve<Screen>();
        const glm::ivec2 before{screen.PixelWidth(), screen.PixelHeight()};
        const bool isItemShown = game.Resolve<OstrelScript::Inventory::IInventorySubset>().IsOpen();
        for (const glm::ivec2& window : Windows) {
            screen.Resize(window.x, window.y);
            const std::vector<Mark> marks = Overlays(game);
            const std::vector<Mark> controls = Overlays(game, true);
            const std::string size = fmt::format("{}x{}", window.x, window.y);
            if (onlyHere)
                LookAtMonolog(size, marks, when);
            if (isItemShown) {
                LookAtItem(size, marks, when);
            } else {
                for (const CloseupObject* closeup : game.GetScene().FindComponents<CloseupObject>())
                    if (closeup->Owner().IsActiveInHierarchy())
                        LookAtCloseup(*closeup, size, marks, controls, when, onlyHere);
                if (!onlyHere)
                    LookAtRoomViews(size, controls, when);
            }
        }
        screen.Resize(before.x, before.y);
        std::ranges::for_each(game.Resolve<UISystem>().canvases.All(), &Canvas::Refresh);
    }

    Faults closeupFaults;
    Faults itemFaults;
    std::size_t closeupsSeen = 0;
    std::size_t roomViewsSeen = 0;
    std::size_t itemsSeen = 0;

private:
    void LookAtCloseup(const CloseupObject& closeup, const std::string& size, const std::vector<Mark>& marks,
                       const std::vector<Mark>& controls, std::string_view when, bool onlyHere) {
        const auto* box = closeup.Owner().GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr) << closeup.Owner().Path() << " has no box around its subject";
        Camera& eye = game.Get<Camera>("Main Camera");
        const Vector3 eyePosition = eye.GetTransform().Position();
        const Quaternion eyeRotation = eye.GetTransform().Rotation();
        const std::vector<Solid> solids = SolidsOf(game.Resolve<RenderWorld>().renderers.All());

        // What the box holds: everything whose middle is in it.
        const Bounds local = box->LocalBounds();
        const auto isInBox = [&](const Vector3& point) {
            const Vector3 inBox = closeup.GetTransform().InverseTransformPoint(point);
            return glm::all(glm::greaterThanEqual(inBox, local.min)) && glm::all(glm::lessThanEqual(inBox, local.max));
        };
        // The box's own corners, and how far it reaches along the world's axes.
        const std::vector<Vector3> corners = Corners(closeup.GetTransform(), local);
        Bounds reach;
        for (const Vector3& corner : corners)
            reach.Include(corner);
        std::vector<const Solid*> subject;
        std::vector<Vector3> outline;
        for (const Solid& solid : solids) {
            // A wall or a floor may have its middle there too, but is no part of what the close-up is for.
            if (isInBox(solid.bounds.Center()) &&
                glm::all(glm::lessThanEqual(solid.bounds.Size(), reach.Size() * 1.25f))) {
                subject.push_back(&solid);
                std::ranges::copy(WorldVertices(solid), std::back_inserter(outline));
            }
        }
        if (outline.empty())
            outline = corners;

        const auto& data = closeup.closeupData;
        std::vector<const Camera*> spots{data.leftCamera.Get()};
        if (data.rightCamera.Get() != data.leftCamera.Get())
            spots.push_back(data.rightCamera.Get());
        for (const Camera* spot : spots) {
            const std::string place =
                fmt::format("{} {} from {} at {}", scene, closeup.Owner().Path(), spot->Owner().Name(), size);
            // The pose that the view would give the main camera; its lens stays.
            const bool isHere = glm::distance(eyePosition, spot->GetTransform().Position()) < 1e-3f;
            if (onlyHere && !isHere)
                continue;
            eye.GetTransform().SetPositionAndRotation(spot->GetTransform().Position(), spot->GetTransform().Rotation());
            ++closeupsSeen;

            const auto shown = Footprint(eye, outline);
            if (!shown) {
                closeupFaults.Add(place + ": its subject is behind the camera", when);
                continue;
            }
            Judge(*shown, game.Resolve<Screen>().Size(), marks, closeupFaults, place, when);
            LookForCover(eye, *shown, solids, subject, *closeup.Owner().Parent(), isHere, place, when);
            LookAtTappables(eye, closeup, isInBox, solids, controls, place, when);
        }
        eye.GetTransform().SetPositionAndRotation(eyePosition, eyeRotation);
    }

    /// Casts rays over the subject's part of the screen: whatever they meet before the subject stands in front of it.
    /// What the close-up's own object holds is its business: a door of its own may swing in front.
    void LookForCover(const Camera& eye, const Rect& shown, const std::vector<Solid>& solids,
                      const std::vector<const Solid*>& subject, const SceneObject& owner, bool isHere,
                      const std::string& place, std::string_view when) {
        constexpr int Steps = 14;
        const Rect onScreen = shown.Intersection({{}, game.Resolve<Screen>().Size()});
        for (int row = 0; row <= Steps; ++row) {
            for (int column = 0; column <= Steps; ++column) {
                const Vector2 point = glm::mix(onScreen.min, onScreen.max, Vector2(column, row) / float(Steps));
                const Ray ray = eye.ScreenPointToRay(point);
                std::optional<float> toSubject;
                for (const Solid* solid : subject)
                    if (const auto distance = Hit(ray, *solid); distance && (!toSubject || *distance < *toSubject))
                        toSubject = distance;
                if (!toSubject)
                    continue;
                for (const Solid& solid : solids) {
                    if (std::ranges::find(subject, &solid) != subject.end() ||
                        solid.renderer->Owner().IsSelfOrBelow(owner))
                        continue;
                    if (const auto distance = Hit(ray, solid); distance && *distance < *toSubject - 1e-3f)
                        closeupFaults.Add(fmt::format("{}: {} stands in front", place, solid.renderer->Owner().Path()),
                                          when);
                }
                // Only colliders that are on in this close-up can catch its taps.
                if (!isHere)
                    continue;
                const auto hit = game.Resolve<Physics>().Raycast(ray, *toSubject);
                if (hit && !hit->collider->Owner().IsSelfOrBelow(owner))
                    closeupFaults.Add(
                        fmt::format("{}: the collider of {} stands in front", place, hit->collider->Owner().Path()),
                        when);
            }
        }
    }

    /// Each card, and each thing in the close-up's box that a finger can tap there: a trigger that awaits a tap at its
    /// depth, whose collider the view would switch on there.
    void LookAtTappables(const Camera& eye, const CloseupObject& closeup, const std::function<bool(Vector3)>& isInBox,
                         const std::vector<Solid>& solids, const std::vector<Mark>& controls, const std::string& place,
                         std::string_view when) {
        const std::vector<InstanceId> excluded = closeup.GetExcludeList();
        const std::vector<Target> targets = TargetsAt(closeup.AllowedLevel(), [&](const auto& trigger) {
            return std::ranges::count(excluded, trigger.InstanceID()) == 0;
        });
        for (const Target& target : targets) {
            const Transform& transform = target.collider->Owner().GetTransform();
            if (IsCard(*target.trigger) || isInBox(transform.TransformPoint(target.collider->LocalBounds().Center())))
                JudgeReach(eye, target, targets, solids, controls, true, place, when);
        }
    }

    /// What a room view shows of its room can be tapped there too, from each view that the room turns to, with the
    /// walls of that view: each card, and everything else that awaits a tap there, which must also be large enough.
    void LookAtRoomViews(const std::string& size, const std::vector<Mark>& controls, std::string_view when) {
        Camera& eye = game.Get<Camera>("Main Camera");
        const Vector3 eyePosition = eye.GetTransform().Position();
        const Quaternion eyeRotation = eye.GetTransform().Rotation();
        const float eyeFieldOfView = eye.fieldOfView;
        const auto& rooms = game.Resolve<ZView::RoomManager>();
        for (OstrelScript::Room* room : game.GetScene().FindComponents<OstrelScript::Room>()) {
            if (!room->Owner().IsActiveInHierarchy())
                continue;
            const int shownView = room->GetView();
            for (int view = 0; view < OstrelScript::CameraView::ViewCount; ++view) {
                if (!room->IsAllowedRotation(static_cast<float>(view)))
                    continue;
                room->SetView(view);
                const ZView::Placement placement = ZView::RotationHelpers::CalulatePlacement(
                    rooms.GetBaseViewFromRoom(room, view), static_cast<float>(view));
                eye.GetTransform().SetPositionAndRotation(placement.position, placement.rotation);
                if (placement.fov > 0)
                    eye.fieldOfView = placement.fov;
                ++roomViewsSeen;
                const std::string place =
                    fmt::format("{} {} in view {} at {}", scene, room->Owner().Path(), view, size);
                const std::vector<Solid> solids = SolidsOf(game.Resolve<RenderWorld>().renderers.All());
                const std::vector<Target> targets =
                    TargetsAt(OstrelScript::CloseupLevel::NoCloseup, [](const auto&) { return true; });
                for (const Target& target : targets)
                    if (target.trigger->Owner().IsSelfOrBelow(room->Owner()))
                        JudgeReach(eye, target, targets, solids, controls, IsCard(*target.trigger), place, when);
                eye.fieldOfView = eyeFieldOfView;
            }
            room->SetView(shownView);
        }
        eye.GetTransform().SetPositionAndRotation(eyePosition, eyeRotation);
    }

    /// A collider that takes taps in a view.
    struct Target {
        const OstrelScript::Triggers::TouchTrigger* trigger;
        const Collider* collider;
    };

    /// The colliders that the view would switch on at the level, of the triggers that await a tap and are let through.
    std::vector<Target> TargetsAt(OstrelScript::CloseupLevel level,
                                  const std::function<bool(const OstrelScript::Triggers::TouchTrigger&)>& isLet) {
        std::vector<Target> targets;
        for (const auto* trigger : game.GetScene().FindComponents<OstrelScript::Triggers::TouchTrigger>()) {
            if (trigger->IsAwaited() && trigger->Owner().IsActiveInHierarchy() &&
                OstrelScript::Overlaps(trigger->AllowedLevel(), level) && isLet(*trigger))
                for (const Collider* collider : CollidersOf(*trigger))
                    targets.push_back({trigger, collider});
        }
        return targets;
    }

    /// A card dissolves as it is taken. A drawer that holds one is no card: another trigger takes the card's taps.
    static bool IsCard(const OstrelScript::Triggers::TouchTrigger& trigger) {
        return std::ranges::any_of(
            trigger.Owner().GetComponentsInChildren<OstrelScript::DissolveBehaviour>(), [&](const auto* dissolve) {
                for (const SceneObject* part = &dissolve->Owner(); part != &trigger.Owner(); part = part->Parent())
                    if (part->GetComponent<OstrelScript::Triggers::TouchTrigger>())
                        return false;
                return true;
            });
    }

    /// A finger reaches a target where its collider is the first that a tap meets, and needs a finger's breadth of it
    /// there, on the screen. One that shows less than half on the screen, in front of everything drawn, belongs to
    /// another view, and one that another's collider covers all over is reached once that one has gone, as a gear
    /// under a teapot. With `mustBeClear`, no control may lie over it either: since a collider is often larger than its
    /// look, a quarter of what is in sight may lie under a control or beyond the screen's edge, but a card's own face
    /// must show whole, with nothing drawn in front of it.
    void JudgeReach(const Camera& eye, const Target& target, const std::vector<Target>& targets,
                    const std::vector<Solid>& solids, const std::vector<Mark>& controls, bool mustBeClear,
                    const std::string& place, std::string_view when) {
        const Transform& transform = target.collider->Owner().GetTransform();
        const Bounds box = target.collider->LocalBounds();
        const auto footprint = Footprint(eye, Corners(transform, box));
        if (!footprint)
            return;
        const Reach reach = Sample(eye, *footprint, target, targets, solids, controls);
        if (reach.shows == 0 || reach.shows * 2 < reach.inSight || reach.taken.IsEmpty())
            return;
        const std::string path = target.collider->Owner().Path();
        const std::string detail =
            fmt::format("{}, with {} of the {} points in sight hidden, at {}", when,
                        reach.inSight - reach.shows + reach.covered, reach.inSight, Describe(*footprint));
        const Screen& screen = game.Resolve<Screen>();
        const Vector2 across = reach.taken.Size() * (static_cast<float>(screen.PixelHeight()) / screen.Size().y);
        if (std::min(across.x, across.y) < FingerBreadth)
            closeupFaults.Add(fmt::format("{}: {} takes taps over {:.0f} x {:.0f} window pixels, too few for a finger",
                                          place, path, across.x, across.y),
                              detail);
        if (!mustBeClear)
            return;
        if ((reach.inSight - reach.shows) * 4 > reach.inSight)
            closeupFaults.Add(fmt::format("{}: the screen's edge cuts off {}", place, path), detail);
        else if ((reach.inSight - reach.shows + reach.covered) * 4 > reach.inSight)
            closeupFaults.Add(fmt::format("{}: {} lies under {}", place, path, fmt::join(reach.under, ", ")), detail);
        if (IsCard(*target.trigger)) {
            std::vector<Renderer*> renderers;
            for (Renderer* renderer : target.trigger->Owner().GetComponentsInChildren<Renderer>())
                renderers.push_back(renderer);
            const std::vector<Solid> look = SolidsOf(renderers);
            std::vector<Vector3> outline;
            for (const Solid& solid : look)
                std::ranges::copy(WorldVertices(solid), std::back_inserter(outline));
            const auto face = Footprint(eye, outline);
            if (!face)
                return;
            Judge(*face, screen.Size(), controls, closeupFaults, fmt::format("{}: the face of {}", place, path), when);
            if (const std::string cover = CoverOf(eye, *face, look, solids, target.trigger->Owner()); !cover.empty())
                closeupFaults.Add(fmt::format("{}: {} stands in front of the face of {}", place, cover, path), when);
        }
    }

    /// Points over a collider's footprint where it is seen.
    struct Reach {
        int inSight = 0;
        /// Of those, the ones on the screen.
        int shows = 0;
        /// Of those, the ones under a control.
        int covered = 0;
        std::set<std::string> under;
        /// Around the points on the screen where a tap meets this collider first, whatever is drawn in front.
        Rect taken{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    };

    Reach Sample(const Camera& eye, const Rect& footprint, const Target& target, const std::vector<Target>& targets,
                 const std::vector<Solid>& solids, const std::vector<Mark>& controls) {
        constexpr int Steps = 12;
        const Rect screen{{}, game.Resolve<Screen>().Size()};
        Reach reach;
        for (int row = 0; row <= Steps; ++row) {
            for (int column = 0; column <= Steps; ++column) {
                const Vector2 point = glm::mix(footprint.min, footprint.max, Vector2(column, row) / float(Steps));
                const Ray ray = eye.ScreenPointToRay(point);
                const auto entry = EntryInto(ray, *target.collider);
                if (!entry)
                    continue;
                const bool isTaken = std::ranges::none_of(targets, [&](const Target& other) {
                    if (other.trigger == target.trigger)
                        return false;
                    const auto distance = EntryInto(ray, *other.collider);
                    return distance && *distance < *entry - 1e-3f;
                });
                if (isTaken && screen.Contains(point))
                    reach.taken = {glm::min(reach.taken.min, point), glm::max(reach.taken.max, point)};
                if (!IsInFront(ray, *entry, solids, target.trigger->Owner()))
                    continue;
                ++reach.inSight;
                if (!screen.Contains(point))
                    continue;
                ++reach.shows;
                bool isCovered = false;
                for (const Mark& mark : controls) {
                    if (mark.area.Contains(point)) {
                        reach.under.insert(fmt::format("{} at {}", mark.name, Describe(mark.area)));
                        isCovered = true;
                    }
                }
                reach.covered += isCovered ? 1 : 0;
            }
        }
        return reach;
    }

    /// The first thing drawn that hides a part of the look, outside the object that owns it.
    static std::string CoverOf(const Camera& eye, const Rect& shown, const std::vector<Solid>& look,
                               const std::vector<Solid>& solids, const SceneObject& owner) {
        constexpr int Steps = 8;
        for (int row = 0; row <= Steps; ++row) {
            for (int column = 0; column <= Steps; ++column) {
                const Ray ray =
                    eye.ScreenPointToRay(glm::mix(shown.min, shown.max, Vector2(column, row) / float(Steps)));
                std::optional<float> toLook;
                for (const Solid& solid : look)
                    if (const auto distance = Hit(ray, solid); distance && (!toLook || *distance < *toLook))
                        toLook = distance;
                if (!toLook)
                    continue;
                for (const Solid& solid : solids) {
                    if (solid.renderer->Owner().IsSelfOrBelow(owner))
                        continue;
                    if (const auto distance = Hit(ray, solid); distance && *distance < *toLook - 1e-3f)
                        return solid.renderer->Owner().Path();
                }
            }
        }
        return {};
    }

    /// Where the ray enters the collider's box, in the ray's own measure.
    static std::optional<float> EntryInto(const Ray& ray, const Collider& collider) {
        const Transform& transform = collider.Owner().GetTransform();
        const Vector3 origin = transform.InverseTransformPoint(ray.origin);
        return Enters({origin, transform.InverseTransformPoint(ray.origin + ray.direction) - origin},
                      collider.LocalBounds());
    }

    /// Whether the ray, entering the collider there, meets nothing drawn before it but what belongs to its trigger.
    static bool IsInFront(const Ray& ray, float entry, const std::vector<Solid>& solids, const SceneObject& owner) {
        return std::ranges::none_of(solids, [&](const Solid& solid) {
            if (solid.renderer->Owner().IsSelfOrBelow(owner))
                return false;
            const auto distance = Hit(ray, solid);
            return distance && *distance < entry - 1e-3f;
        });
    }

    /// What is said lies over the item bar, the one band that every close-up keeps clear, and must leave the way back.
    void LookAtMonolog(const std::string& size, const std::vector<Mark>& marks, std::string_view when) {
        const auto panel = ScreenRectOf(game.Get<RectTransform>("Monolog/Panel"));
        for (const Mark& mark : marks)
            if (panel && mark.name.ends_with("BackArrow/Arrow") && !mark.area.Intersection(*panel).IsEmpty())
                closeupFaults.Add(fmt::format("{} the monolog at {}: it covers the back arrow", scene, size), when);
    }

    void LookAtItem(const std::string& size, const std::vector<Mark>& marks, std::string_view when) {
        const Camera& camera = game.Get<Camera>("Item3dDisplay");
        std::vector<Renderer*> renderers;
        for (Renderer* renderer : game.Object("ItemHolder").GetComponentsInChildren<Renderer>())
            renderers.push_back(renderer);
        std::vector<Vector3> outline;
        for (const Solid& solid : SolidsOf(renderers))
            std::ranges::copy(WorldVertices(solid), std::back_inserter(outline));
        if (outline.empty())
            return;
        ++itemsSeen;
        const auto children = game.Object("ItemHolder").Children();
        const SceneObject& model = **std::ranges::find_if(children, &SceneObject::IsActiveSelf);
        std::vector<Mark> all = marks;
        for (const auto* text : game.Object("Item3dDisplay").GetComponentsInChildren<Text>())
            if (const auto area = ScreenRectOf(text->Owner().RequireComponent<RectTransform>()))
                all.push_back({text->Owner().Path(), *area});
        const auto shown = Footprint(camera, outline);
        ASSERT_TRUE(shown);
        Judge(*shown, game.Resolve<Screen>().Size(), all, itemFaults,
              fmt::format("{} {} at {}", scene, model.Path(), size), when);
    }

    Game& game;
    std::string scene;
};

}

namespace {

/// The items in the bar, by their cells.
std::vector<std::pair<int, const Engine::SceneObject*>> HeldItems(Game& game) {
    using ZView::Inventory::InventoryCell;
    std::vector<std::pair<int, const Engine::SceneObject*>> held;
    auto& world = game.Resolve<Engine::EntityWorld>();
    for (const Engine::Entity entity : Engine::Filter<InventoryCell>(world))
        if (const InventoryCell& cell = world.Get<InventoryCell>(entity); cell.itemCount > 0)
            held.emplace_back(cell.itemIndex, &cell.buttonView->Owner());
    return held;
}

/// The pose of every part of a model, as text.
void AddStateOf(const Engine::SceneObject& part, std::string& state) {
    const Engine::Vector3 position = part.GetTransform().LocalPosition();
    const Engine::Quaternion rotation = part.GetTransform().LocalRotation();
    state += fmt::format("{} {} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f};", part.Name(), part.IsActiveSelf(),
                         position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w);
    for (const Engine::SceneObject* child : part.Children())
        AddStateOf(*child, state);
}

/// Empty for a model that is made afresh for each showing.
std::string StateOf(Game& game, int itemIndex) {
    const auto& items = game.Resolve<OstrelScript::Inventory::Scene3dItemList>().scene3dItems;
    const auto& model = items.at(static_cast<std::size_t>(itemIndex)).itemTemplate;
    std::string state;
    if (model)
        AddStateOf(*model, state);
    return state;
}

void Toggle(Game& game, const Engine::SceneObject& cell, bool open) {
    game.hand.Tap(cell);
    auto& inventory = game.Resolve<OstrelScript::Inventory::IInventorySubset>();
    game.WaitFor("the item's display", [&] { return inventory.IsOpen() == open; });
    // Until it has grown to its size.
    game.StepSeconds(0.5f);
}

/// The act, looking at what is on screen under each monolog that it brings, before `ReadOn` pages past them.
void PerformAndListen(Game& game, const Act& act, Inspector& inspector, std::string_view when) {
    act(game);
    std::string heard;
    for (int frame = 0; frame < 240; ++frame) {
        game.Step(1);
        const Engine::SceneObject* text = game.TryObject("Monolog/Panel/Text");
        if (!text || !text->IsActiveInHierarchy() || text->RequireComponent<Engine::Text>().GetText() == heard)
            continue;
        heard = text->RequireComponent<Engine::Text>().GetText();
        // Until the view that it is said over comes to rest.
        auto& monitor = game.Resolve<Porvan::LevelSave::ITransitionMonitor>();
        for (int still = 0; still < 90 && monitor.IsTransitioning(); ++still)
            game.Step(1);
        inspector.Look(fmt::format("{}, while \"{}\" is said", when, heard), true);
    }
    ReadOn(game);
}

using Framing = testing::TestWithParam<Walk>;

// After every act of the walk, each close-up that can be entered is seen from each of its spots as the view would put
// the camera there, and each item in the bar whose model has changed is opened. An item is seen too wherever a zoom
// comes to rest on it, in the middle of an act. A monolog lies over the picture too, so what is on screen while one is
// said must show clear of it. In each close-up, every card and everything in it that a finger can tap must also leave
// the top bar clear and the screen's edge too, and so must every card in each view of its room, a card's face whole.
// Whatever awaits a tap there must be large enough for a finger.
TEST_P(Framing, ShowsEveryCloseupAndItemWholeClearOfTheControlsAndUnhidden) {
    const Walk& walk = GetParam();
    Game game;
    game.PlayLevel(walk.scene);
    ReadOn(game);
    Inspector inspector(game, walk.scene);
    std::map<int, std::string> itemStates;
    const std::vector<Act> acts = walk.Acts();
    const bool hasCloseups = !game.GetScene().FindComponents<CloseupObject>(Engine::Inactive::Include).empty();
    const bool hasRooms = !game.GetScene().FindComponents<OstrelScript::Room>().empty();
    std::string during;
    auto& display = game.Get<OstrelScript::Inventory::Item3dDisplay>("Item3dDisplay");
    const Subscription zoomed = display.OnInTransitionChanged.Subscribe([&](bool isMoving) {
        if (!isMoving && display.ZoomStatus() == OstrelScript::Inventory::Item3dZoomStatus::HasZoom)
            inspector.Look(during + ", zoomed in", true);
    });
    for (std::size_t act = 0; act < acts.size(); ++act) {
        const std::string when = fmt::format("after act {}", act);
        during = fmt::format("during act {}", act);
        if (act > 0)
            PerformAndListen(game, acts[act - 1], inspector, when);
        inspector.Look(when);
        for (const auto& [item, cell] : HeldItems(game)) {
            const std::string state = StateOf(game, item);
            if (const auto seen = itemStates.find(item); seen != itemStates.end() && seen->second == state)
                continue;
            itemStates[item] = state;
            Toggle(game, *cell, true);
            inspector.Look(when);
            Toggle(game, *cell, false);
            ReadOn(game);
        }
    }
    if (!acts.empty())
        Perform(game, acts.back());
    WaitForLevelSelect(game);

    EXPECT_THAT(inspector.closeupFaults.All(), testing::IsEmpty());
    EXPECT_THAT(inspector.itemFaults.All(), testing::IsEmpty());
    EXPECT_EQ(inspector.closeupsSeen > 0, hasCloseups);
    EXPECT_EQ(inspector.roomViewsSeen > 0, hasRooms && !acts.empty());
}

INSTANTIATE_TEST_SUITE_P(, Framing, testing::ValuesIn(Walks::All()), SceneName);

// Each item that a level of the carousel lists, whether the level has a walk or not, shows whole and clear of its title
// and the controls as it is opened from the bar, upright and in a wide window. What becomes of it later is for a walk.
TEST(ItemFraming, EveryItemOfEveryLevelShowsClearOfItsTitleAsItIsOpened) {
    for (const Level& level : ShippedCarousel().rooms) {
        if (level.isVideo)
            continue;
        SCOPED_TRACE(level.scene);
        Game game;
        game.PlayLevel(level.scene);
        ReadOn(game);
        Inspector inspector(game, level.scene);
        auto& inventory = game.Resolve<OstrelScript::Inventory::IInventorySubset>();
        const auto& listed = game.Resolve<OstrelScript::Inventory::Scene3dItemList>().scene3dItems;
        for (std::size_t index = 0; index < listed.size(); ++index) {
            const auto& item = *listed[index].item;
            // As a script gives it, without waking what waits for it to be used.
            inventory.AddItemInstant(item);
            game.Step(2);
            for (const auto& [held, cell] : HeldItems(game)) {
                if (held != static_cast<int>(index))
                    continue;
                Toggle(game, *cell, true);
                inspector.Look(fmt::format("as {} is opened", item.Name()));
                Toggle(game, *cell, false);
            }
            inventory.RemoveItem(item, true);
            game.Step(2);
        }
        EXPECT_THAT(inspector.itemFaults.All(), testing::IsEmpty());
        EXPECT_EQ(inspector.itemsSeen, 2 * listed.size());
    }
}

}
