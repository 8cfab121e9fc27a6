/*
 * Turns the scene into frames: what each camera sees, culled, lit and sorted, and the sheets that
 * lie over the screen. `PlanScreen` and `PlanCamera` choose the cameras, and `PlanViews` runs one
 * `ViewPlanner` for each. Within a view, lights come before meshes, which pick their lamps from
 * them; meshes come before shadows, which need the casters; sheets come last and take places among
 * the blended meshes. Frames hold spans and pointers into the planner's lists, so a frame is good
 * only until the next one is planned.
 */
#include "Engine/Graphics/FramePlanner.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Gamma.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Graphics/RenderWorld.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sheet.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {

namespace {

constexpr float FarAway = 1e4f;
/// The shadow map's box grows and shrinks in steps, so that shadows do not crawl while something moves.
constexpr float ShadowStep = 0.5f;

bool HasLayer(int mask, int layer) {
    // Unsigned, so that shifting the mask -1 brings in zeros; `& 31` keeps the shift within the
    // width of the mask.
    return (static_cast<unsigned>(mask) >> (layer & 31) & 1) != 0;
}

/// Inserts behind the equals: a stable sort that needs no buffer.
template <class T, class Key>
void InsertInOrder(std::vector<T>& list, const T& item, Key key) {
    list.insert(std::ranges::upper_bound(list, key(item), {}, key), item);
}

void InsertInOrder(std::vector<SheetDraw>& sheets, const Sheet& sheet, const Matrix4& toClip) {
    InsertInOrder(sheets, SheetDraw{&sheet.drawing, toClip, sheet.sortOrder},
                  [](const SheetDraw& draw) { return draw.sortOrder; });
}

Matrix4 ViewToClip(const Rect& view) {
    return glm::ortho(view.min.x, view.max.x, view.min.y, view.max.y);
}

bool IsOnScreen(const Sheet& sheet) {
    // A sheet meant for a camera but without one falls back to the screen.
    return sheet.space == Sheet::Space::Screen || (sheet.space == Sheet::Space::Camera && !sheet.camera);
}

bool IsOutside(const Bounds& bounds, const Matrix4& toClip) {
    // Tests the box against the six planes of the clip volume, which are sums and differences of
    // the matrix rows. Adding the half size along the plane's normal reaches the corner furthest
    // inside; if even that is behind one plane, nothing shows. A box near a corner of the view may
    // pass although it is out of sight.
    const Vector4 center(bounds.Center(), 1);
    const Vector3 half = bounds.Size() / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vector4 plane = glm::row(toClip, 3) + glm::row(toClip, axis) * side;
            // Written so that a pose that is not a number counts as outside.
            if (!(glm::dot(plane, center) + glm::dot(glm::abs(Vector3(plane)), half) >= 0))
                return true;
        }
    }
    return false;
}

Vector3 Shine(const Light& light) {
    return Vector3(ToLinear(light.color)) * light.intensity;
}

float Brightness(const Vector3& color) {
    return color.r + color.g + color.b;
}

/// Fills in one camera's view.
class ViewPlanner {
public:
    ViewPlanner(const RenderWorld& world, const Camera& camera, const Frame& frame, View& view)
        : world(world),
          camera(camera),
          quality(frame.quality),
          view(view),
          size(frame.size),
          projection(camera.Projection(size.x / size.y)) {}

    void Plan(const Atmosphere& atmosphere) {
        view.cameraToWorld = camera.ToWorld();
        view.worldToClip = projection * glm::affineInverse(view.cameraToWorld);
        // The views are used again for later frames, and clearing keeps the memory of their lists.
        view.lamps.clear();
        view.meshes.clear();
        view.sheets.clear();
        view.casters.clear();
        view.solid.clear();
        view.blended.clear();

        PlanAtmosphere(atmosphere);
        PlanLights();
        PlanMeshes();
        PlanShadows();
        PlanSheets();
    }

private:
    void PlanAtmosphere(const Atmosphere& atmosphere) {
        // Set for a sky box as well, as the colour to fall back on when there is none.
        view.background =
            camera.clearFlags == CameraClearFlags::Depth ? std::nullopt : std::optional(camera.backgroundColor);
        view.sky = camera.clearFlags == CameraClearFlags::Skybox ? atmosphere.skybox.Get() : nullptr;
        const Vector4 ambient = ToLinear(atmosphere.ambientLight) * std::max(atmosphere.ambientIntensity, 0.0f);
        view.ambientAbove = ambient * ToLinear(atmosphere.ambientAbove);
        view.ambientBelow = ambient * ToLinear(atmosphere.ambientBelow);
        view.fogColor = ToLinear(atmosphere.fogColor);
        view.fogDensity = atmosphere.fog ? atmosphere.fogDensity : 0;
    }

    bool Shines(const Light& light) const {
        return Brightness(Shine(light)) > 0 && (light.cullingMask & camera.cullingMask) != 0;
    }

    void PlanLights() {
        const auto rank = [](const Light& light) {
            // Pairs compare their first part first, so a dim light with shadows beats a bright one
            // without. Among equals the earlier light stays the sun.
            return std::pair(light.shadowStrength > 0, Brightness(Shine(light)));
        };
        for (const Light* light : world.lights.All()) {
            if (light->type == LightType::Directional && Shines(*light) && (!sun || rank(*light) > rank(*sun)))
                sun = light;
        }
        // A light shines along its forward axis, so the way to it is the opposite.
        view.toSun = sun ? -sun->GetTransform().Forward() : Up;
        view.sunColor = sun ? Shine(*sun) : Vector3();
        // At zero no casters are collected, which turns the shadows off for the whole view.
        view.shadowStrength = sun && quality.shadowMapSize > 0 ? Clamp01(sun->shadowStrength) : 0;

        for (const Light* light : world.lights.All()) {
            if (light == sun || !Shines(*light))
                continue;
            const Transform& pose = light->GetTransform();
            // Directional lights that did not become the sun are placed far from the camera
            // against their direction. Their fade of 0 gives them the same strength everywhere.
            if (light->type == LightType::Directional)
                view.lamps.push_back({camera.GetTransform().Position() - pose.Forward() * FarAway, 0, Shine(*light),
                                      light->cullingMask});
            else if (light->range > 0)
                view.lamps.push_back(
                    {pose.Position(), 1 / (light->range * light->range), Shine(*light), light->cullingMask});
        }
    }

    void ChooseLamps(MeshDraw& draw, int layer) const {
        const int most = std::min(quality.lightsPerObject, MeshDraw::MostLamps);
        // One place more than can be kept: a new lamp may be written behind a full list before the
        // count is cut back to `most`.
        std::array<std::pair<float, const Lamp*>, MeshDraw::MostLamps + 1> best;
        for (const Lamp& lamp : view.lamps) {
            // From the lamp to the nearest point of the box, so zero inside it. With a range of 10
            // and a gap of 5 the strength is 1 - 25 / 100 = 0.75 times the brightness.
            const Vector3 gap = glm::clamp(lamp.position, draw.bounds.min, draw.bounds.max) - lamp.position;
            const float strength = (1 - glm::dot(gap, gap) * lamp.fade) * Brightness(lamp.color);
            if (!(strength > 0) || !HasLayer(lamp.cullingMask, layer))
                continue;
            // Weaker lamps move back one place: when 4 joins 5 and 3, the 3 moves and the 4 takes
            // its place.
            int place = draw.lampCount;
            for (; place > 0 && best[place - 1].first < strength; --place)
                best[place] = best[place - 1];
            // The address holds because `PlanLights` has finished filling the list.
            best[place] = {strength, &lamp};
            draw.lampCount = std::min(draw.lampCount + 1, most);
        }
        for (int i = 0; i < draw.lampCount; ++i)
            draw.lamps[i] = best[i].second;
    }

    float DistanceTo(const Vector3& point) const {
        // How far ahead the point lies, not the straight distance: column 3 is the camera's
        // position and column 2 its +z axis, which has length 1 because `ToWorld` leaves out the
        // scale.
        return glm::dot(point - Vector3(view.cameraToWorld[3]), Vector3(view.cameraToWorld[2]));
    }

    void PlanMeshes() {
        std::size_t parts = 0;
        for (Renderer* renderer : world.renderers.All()) {
            if (const Mesh* mesh = renderer->SharedMesh())
                parts += mesh->Parts().size();
        }
        // The steps point into this list.
        view.meshes.reserve(parts);

        for (Renderer* renderer : world.renderers.All()) {
            if (renderer->SharedMesh() && HasLayer(camera.cullingMask, renderer->Owner().Layer()))
                PlanRenderer(*renderer);
        }
        // The sort is not stable, so equal distances go by address, which is the order of
        // planning.
        std::ranges::sort(view.solid, {}, [](const Step& step) { return std::pair(step.distance, step.mesh); });
    }

    /// A software rasteriser pays for each triangle, however thin.
    bool IsCoarseEnough(const MeshDraw& draw) const {
        if (!draw.mesh->coarse)
            return false;
        const Vector3 eye = view.cameraToWorld[3];
        // To the nearest point of the box. With a perspective camera inside the box this is 0, so
        // is `pixel`, and the full mesh stays.
        const float distance = glm::distance(eye, glm::clamp(eye, draw.bounds.min, draw.bounds.max));
        // The world units that one pixel covers there: half a height of 5 over 1000 pixels gives
        // 0.01. An error of 0.004 on an object scaled by 2 is 0.008, which passes at a
        // `detailError` of 1.
        const float pixel = 2 * camera.HalfExtent(distance, size.x / size.y).y / size.y;
        // The longest axis counts, as an uneven scale stretches the error most along it.
        const float scale =
            std::max({glm::length(draw.toWorld[0]), glm::length(draw.toWorld[1]), glm::length(draw.toWorld[2])});
        return draw.mesh->coarseError * scale < pixel * quality.detailError;
    }

    void PlanRenderer(Renderer& renderer) {
        const int layer = renderer.Owner().Layer();
        MeshDraw whole{.mesh = renderer.SharedMesh(), .toWorld = renderer.ToWorld()};
        // Taken from the full mesh before the coarse one may replace it, so culling does not
        // depend on the detail chosen.
        whole.bounds = whole.mesh->GetBounds().Transformed(whole.toWorld);
        if (IsCoarseEnough(whole))
            whole.mesh = whole.mesh->coarse.get();
        whole.sunlit = sun && HasLayer(sun->cullingMask, layer);
        whole.receivesShadows = whole.sunlit && renderer.receiveShadows;
        // Renderers out of sight are still planned, since their shadows may fall into view.
        const bool isSeen = !IsOutside(whole.bounds, view.worldToClip);
        if (isSeen)
            ChooseLamps(whole, layer);

        for (std::size_t i = 0; i < whole.mesh->Parts().size(); ++i) {
            const Material& material = renderer.MaterialOf(i);
            if (material.dissolve >= 1)
                continue;
            MeshDraw& draw = view.meshes.emplace_back(whole);
            draw.part = &whole.mesh->Parts()[i];
            draw.material = &material;
            draw.color = ToLinear(material.color * renderer.color);

            // Shadows come only from solid surfaces: not blended, less than half dissolved and
            // without a cut-out texture.
            const bool isWhole =
                !draw.IsBlended() && material.dissolve < 0.5f && !(material.alphaClip > 0 && material.texture);
            if (renderer.castShadows && whole.sunlit && isWhole && view.shadowStrength > 0)
                view.casters.push_back(&draw);
            if (isSeen && draw.color.a > 0)
                AddStep(draw);
        }
    }

    void AddStep(const MeshDraw& draw) {
        // Measured to the centre. A solid floor of 20 by 20 centred 5 ahead sorts at 5 + 14.1 =
        // 19.1, so it comes after a unit cube at 8, which sorts at 8.9.
        const float distance = DistanceTo(draw.bounds.Center());
        if (draw.IsBlended())
            AddBlended({&draw, nullptr, distance});
        else // By the far end, so that floors and walls come after what hides them.
            view.solid.push_back({&draw, nullptr, distance + glm::length(draw.bounds.Size()) / 2});
    }

    void AddBlended(const Step& step) {
        // The negated distance puts the farthest first, and equals stay in the order they came.
        InsertInOrder(view.blended, step, [](const Step& other) { return -other.distance; });
    }

    /// Fits the shadow map around the casters in sight, and reaches towards the sun for those that shade them.
    void PlanShadows() {
        if (view.casters.empty())
            return;
        // There is a sun here, because only sunlit meshes become casters. The conjugate undoes its
        // rotation, so z grows away from it.
        const Matrix4 toLight = glm::mat4_cast(glm::conjugate(sun->GetTransform().Rotation()));
        Bounds box;
        for (const MeshDraw* caster : view.casters) {
            if (!IsOutside(caster->bounds, view.worldToClip))
                box.Include(caster->bounds.Transformed(toLight));
        }
        if (box.IsEmpty())
            return view.casters.clear();
        // Fixes the width and height before the loop below, which moves only the near end of the
        // box.
        const Rect window{box.min, box.max};
        std::erase_if(view.casters, [&](const MeshDraw* caster) {
            const Bounds seen = caster->bounds.Transformed(toLight);
            // The hair of extra size keeps a caster that is flat as seen from the sun from
            // counting as empty.
            const bool misses =
                window.Expanded(ShadowStep).Intersection(Rect{seen.min, seen.max}.Expanded(1e-3f)).IsEmpty();
            // A caster between the sun and the box must fit in depth as well, or its shadow would
            // be missing.
            if (!misses)
                box.min.z = std::min(box.min.z, seen.min.z);
            return misses;
        });

        // Rounds outwards to steps of 0.5 with at least 0.1 to spare: 1.3 becomes 1, and 3.2
        // becomes 3.5.
        const Vector3 from = glm::floor(box.min / ShadowStep - 0.2f) * ShadowStep;
        const Vector3 to = glm::ceil(box.max / ShadowStep + 0.2f) * ShadowStep;
        view.worldToShadow = glm::orthoLH_NO(from.x, to.x, from.y, to.y, from.z, to.z) * toLight;
        view.shadowWidth = std::max(to.x - from.x, to.y - from.y);
    }

    void PlanSheets() {
        for (const Sheet* sheet : world.sheets.All()) {
            float distance = 0;
            if (sheet->space == Sheet::Space::World && HasLayer(camera.cullingMask, sheet->layer)) {
                distance = DistanceTo(sheet->toWorld[3]);
                InsertInOrder(view.sheets, *sheet, view.worldToClip * sheet->toWorld);
            } else if (sheet->space == Sheet::Space::Camera && sheet->camera == &camera && !sheet->view.IsEmpty()) {
                distance = sheet->planeDistance;
                // Gives a flat sheet the depth of a point that far ahead, so that meshes can stand
                // before it. The lower limit keeps `w` from being zero, and the clamp below keeps
                // a sheet beyond the far plane in the picture.
                const Vector4 center = projection * Vector4(0, 0, std::max(distance, 1e-4f), 1);
                Matrix4 toClip = ViewToClip(sheet->view);
                toClip[3].z = std::clamp(center.z / center.w, -1.0f, 0.999999f);
                InsertInOrder(view.sheets, *sheet, toClip);
            } else {
                continue;
            }
            // Holds just a place for now; inserting more sheets moves them in memory, so pointers
            // would go stale.
            AddBlended({nullptr, nullptr, distance});
        }
        // Distance gives the sheets their places among the meshes; their sort order decides which takes which.
        const SheetDraw* next = view.sheets.data();
        // With places at distances 10 and 3 and sort orders 5 and 0, order 0 takes the place at 10
        // and is drawn first.
        for (Step& step : view.blended)
            step.sheet = step.mesh ? nullptr : next++;
    }

    const RenderWorld& world;
    const Camera& camera;
    const QualityLevel& quality;
    View& view;
    // Must be declared before `projection`, whose initialiser reads it.
    const Vector2 size;
    const Matrix4 projection;
    const Light* sun = nullptr;
};

}

Frame FramePlanner::PlanScreen(glm::ivec2 size, const QualityLevel& quality) {
    cameras.clear();
    for (const Camera* camera : world.cameras.All())
        InsertInOrder(cameras, camera, [](const Camera* other) { return other->depth; });
    // A camera that clears hides all before it.
    const auto clearing = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera->clearFlags != CameraClearFlags::Depth;
    });
    // The base of the next reverse iterator is the clearing camera itself, so it stays. Of clear,
    // clear, depth, the first goes.
    if (clearing != cameras.rend())
        cameras.erase(cameras.begin(), std::next(clearing).base());

    overlays.clear();
    for (const Sheet* sheet : world.sheets.All()) {
        if (IsOnScreen(*sheet) && !sheet->view.IsEmpty())
            InsertInOrder(overlays, *sheet, ViewToClip(sheet->view));
    }

    Frame frame = PlanViews(size, quality);
    frame.overlays = overlays;
    return frame;
}

Frame FramePlanner::PlanCamera(const Camera& camera, glm::ivec2 size, const QualityLevel& quality) {
    // Works for a camera that is not in the world's list, and leaves the overlays empty.
    cameras.assign(1, &camera);
    return PlanViews(size, quality);
}

Frame FramePlanner::PlanViews(glm::ivec2 size, const QualityLevel& quality) {
    // Only grows, so that views not needed now keep their memory; the span below covers just those
    // in use. Resizing must come first, as it may move them.
    views.resize(std::max(views.size(), cameras.size()));
    const Frame frame{size, quality, std::span(views).first(cameras.size())};
    for (std::size_t i = 0; i < cameras.size(); ++i)
        ViewPlanner(world, *cameras[i], frame, views[i]).Plan(atmosphere);
    return frame;
}

}
