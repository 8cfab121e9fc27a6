/*
 * Drives the application by hand: time passes only through `Step`, which runs frames of a fixed
 * length. The input methods feed `InputDevices` and then step, so that the game meets the input
 * before the next call. Objects are looked up by the end of their path, and `PointOf` turns one
 * into the same picture pixels that `Press` and `Move` take. `Orbit` and `Look` place the main
 * camera, and the two shooting methods write what is drawn as PNG files. `Open` has to come first,
 * since the lookups and the camera work on the loaded scenes.
 */
#include "Preview.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Error.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/RenderWorld.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Platform/Host.h"
#include "Quenby/Types.h"

#include <nlohmann/json.hpp>

using namespace Engine;

namespace {

constexpr float FrameTime = 1.0f / 60;

/// The scene in which a template is shown.
constexpr std::string_view Stage = R"({ "objects": [
    { "name": "Stage", "components": [
        { "$type": "SceneAtmosphere", "skybox": { "skyTop": "#566070", "skyMiddle": "#8b8f99", "skyBottom": "#5c5a62" } },
        { "$type": "Camera", "fieldOfView": 25 } ],
      "children": [ { "name": "Sun", "rotation": [30, 35, 0], "components": [
        { "$type": "Light", "type": "Directional", "color": "#fff0d8", "intensity": 0.75 } ] } ] },
    { "$template": "preview/template" } ] })";

// The content folder comes from the platform; the folders below `data` take what a run writes,
// which is why a scratch folder isolates it.
Folders FoldersUnder(const std::string& data) {
    return {Platform::ContentFolder(), data + "/player", data + "/keys", data + "/services", data + "/config"};
}

// With no renderers the bounds stay empty, which `PointOf` tests for.
Bounds BoundsOf(const std::vector<MeshRenderer*>& renderers) {
    Bounds bounds;
    for (MeshRenderer* renderer : renderers)
        bounds.Include(renderer->WorldBounds());
    return bounds;
}

void Collect(std::span<SceneObject* const> objects, const std::string& ending, std::vector<SceneObject*>& found) {
    for (SceneObject* object : objects) {
        // The slash in front makes whole names match: "/Play" fits "Menu/Play" and a root named
        // "Play", but not "Menu/Replay". Parents are added before their children, which decides
        // what comes first in `found`.
        if (("/" + object->Path()).ends_with(ending))
            found.push_back(object);
        Collect(object->Children(), ending, found);
    }
}

void Save(const std::string& file, const std::string& bytes) {
    DiskFileSystem().Write(file, bytes, IFileSystem::Access::Shared);
}

}

// `window` must be declared before `application` in the class, because the host made here is given
// the window; it is also destroyed after the application for that reason.
Preview::Preview(glm::ivec2 size, const std::string& dataFolder)
    : window(size),
      application(Platform::MakeHost(window, FoldersUnder(dataFolder), Platform::AudioDevice::Output::Silent,
                                     Quenby::RegisterGameTypes)) {}

void Preview::Open(const std::string& target) {
    if (target == "game") {
        application.Start();
        // `Start` stands for loading the project, so a later `LoadScene` must not load it again.
        hasProject = true;
    } else if (target.ends_with(".json")) {
        OpenFile(target);
    } else {
        LoadScene(target);
    }
    // Gives the new scene two frames before the first step or picture.
    Step(2);
}

void Preview::LoadScene(const std::string& name) {
    // The flag is set even if there is no project file, so the file is looked for once, before the
    // first scene, and not again on later loads.
    if (!std::exchange(hasProject, true) && Service<Assets>().HasFile("project.json"))
        application.Scenes().LoadProject("project.json");
    application.Scenes().LoadScene(name);
}

void Preview::OpenFile(const std::string& path) {
    const std::string text = DiskFileSystem().Read(path);
    const std::string name = std::filesystem::path(path).stem();
    // The last two flags let malformed text throw and comments pass.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, true, true);
    Assets& assets = Service<Assets>();
    if (json.contains("objects")) {
        // Registers the text where a scene of that name is looked up: "rooms/Attic.json" becomes
        // "scenes/Attic.json" and is loaded as "Attic".
        assets.AddFile("scenes/" + name + ".json", text);
        return LoadScene(name);
    }
    assets.AddFile("preview/template.json", text);
    assets.AddFile("scenes/Stage.json", std::string(Stage));
    LoadScene("Stage");
    // Frames the template, whose size is not known beforehand, from a slant.
    Orbit(30, 25);
}

void Preview::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        application.RunFrame(FrameTime);
        // Lets work on other threads keep up with time that passes faster than the clock.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

void Preview::Wait(float seconds) {
    // Rounds to whole frames: 0.5 seconds are 30 frames, and 0.005 seconds are none.
    Step(RoundToInt(seconds / FrameTime));
}

Vector2 Preview::ToScreen(Vector2 point) {
    const Screen& screen = Service<Screen>();
    // Picture pixels count down from the top, screen units count up from the bottom and may span
    // several pixels. With 960 pixels of height and a scale of 2, the point 100,160 becomes (100,
    // 960 - 160) / 2 = 50,400. `PointOf` undoes exactly this, so change both together.
    return Vector2(point.x, static_cast<float>(screen.PixelHeight()) - point.y) / screen.PixelScale();
}

void Preview::Press(Vector2 point) {
    Service<InputDevices>().FeedPress(ToScreen(point));
    Step(2);
}

void Preview::Move(Vector2 point) {
    Service<InputDevices>().FeedMove(ToScreen(point));
    Step(1);
}

void Preview::Release() {
    // Lets go where the pointer last was, so a drag ends at its last `Move`.
    Service<InputDevices>().FeedRelease(Service<InputDevices>().Position());
    Step(2);
}

void Preview::Type(const std::string& text) {
    Service<InputDevices>().FeedText(text);
    Step(2);
}

void Preview::Strike(Key key) {
    // Down and up get a frame each; fed in the same frame, the key would never be held at the end
    // of one.
    for (const bool down : {true, false}) {
        Service<InputDevices>().FeedKey(key, down);
        Step(1);
    }
}

SceneObject& Preview::Find(const std::string& path) {
    std::vector<SceneObject*> found;
    Collect(application.Scenes().ActiveScene().Roots(), "/" + path, found);
    Collect(application.Scenes().PersistentScene().Roots(), "/" + path, found);
    if (found.empty())
        throw Error("there is no object \"{}\"", path);
    // An active match wins wherever it is, so an active object of the persistent scene comes
    // before an inactive one of the active scene. If none is active the first match is returned,
    // which lets "on" reach a hidden object.
    const auto active = std::ranges::find_if(found, &SceneObject::IsActiveInHierarchy);
    return active == found.end() ? *found.front() : **active;
}

SceneObject& Preview::FindHeld(const std::string& path) {
    SceneObject& object = Find(path);
    // Starts at the parent, leaving the object's own state to the caller, and names the nearest
    // holder that is switched off.
    for (const SceneObject* owner = object.Parent(); owner; owner = owner->Parent()) {
        if (!owner->IsActiveSelf())
            throw Error("\"{}\" is not shown: \"{}\", which holds it, is not active", path, owner->Path());
    }
    return object;
}

SceneObject& Preview::FindShown(const std::string& path) {
    SceneObject& object = FindHeld(path);
    if (!object.IsActiveSelf())
        throw Error("\"{}\" is not active", path);
    return object;
}

Vector2 Preview::PointOf(const std::string& path) {
    // A point where a hidden object would be touches whatever lies there instead.
    const SceneObject& object = FindShown(path);
    Vector2 point;
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        const Canvas* canvas = object.GetComponentInParent<Canvas>();
        // Uses the middle of the rectangle, which need not be the object's own position. Without a
        // canvas there is no point, and the error below is thrown.
        const auto seen = canvas
                              ? canvas->ToScreen(object.GetTransform().TransformPoint({rect->LocalRect().Center(), 0}))
                              : std::nullopt;
        if (!seen)
            throw Error("\"{}\" is not on the screen", path);
        point = *seen;
    } else {
        const Bounds bounds = BoundsOf(object.GetComponentsInChildren<MeshRenderer>());
        // An object without meshes in or below it has empty bounds, so its own position stands in
        // for their middle.
        point = MainCamera().WorldToScreenPoint(bounds.IsEmpty() ? object.GetTransform().Position() : bounds.Center());
    }
    const Screen& screen = Service<Screen>();
    return Vector2(point.x, static_cast<float>(screen.Height()) - point.y) * screen.PixelScale();
}

Camera& Preview::MainCamera() {
    if (Camera* camera = Service<RenderWorld>().MainCamera())
        return *camera;
    throw Error("no camera is switched on");
}

void Preview::Orbit(float yaw, float pitch) {
    const auto renderers = application.Scenes().ActiveScene().FindComponents<MeshRenderer>();
    const Vector3 center = BoundsOf(renderers).Center();
    const Quaternion rotation = FromEuler({pitch, yaw, 0});
    Camera& camera = MainCamera();
    // Half the width and height of the view at distance 1, reduced by 8% so that a margin stays
    // around the shapes.
    const Vector2 slope = camera.HalfExtent(1, camera.Aspect()) * 0.92f;
    // The smallest distance, kept when there are no vertices; the near plane and the view
    // direction both need it above zero.
    float distance = 0.01f;
    for (MeshRenderer* renderer : renderers) {
        for (const MeshVertex& vertex :
             renderer->SharedMesh() ? renderer->SharedMesh()->Vertices() : std::span<const MeshVertex>()) {
            // The vertex as seen along the new view direction, relative to the center. Turning
            // back by the conjugate equals the inverse for a unit rotation.
            const Vector3 seen =
                glm::conjugate(rotation) * (renderer->GetTransform().TransformPoint(vertex.position) - center);
            // A vertex fits if its sideways offset is at most slope * (distance + z), solved here
            // for the distance. With slope 0.5, x = 2 and z = 1 this gives 2 / 0.5 - 1 = 3: the
            // vertex is then 4 away, where half the view is 4 * 0.5 = 2. The largest need of any
            // vertex wins.
            distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
        }
    }
    // Scales with the distance, so that the near plane does not cut into a tiny shape viewed from
    // close by.
    camera.nearClipPlane = distance / 20;
    Look(center - rotation * Forward * distance, center);
}

void Preview::Look(const Vector3& from, const Vector3& at) {
    MainCamera().GetTransform().SetPositionAndRotation(from, LookRotation(at - from));
}

void Preview::Shoot(const std::string& file) {
    Graphics& graphics = Service<Graphics>();
    Save(file, graphics.EncodePng(*graphics.CaptureScreen()));
}

void Preview::ShootIcon(const std::string& file, int side) {
    Graphics& graphics = Service<Graphics>();
    Camera& camera = MainCamera();
    // Copies the lens part of the camera, so that the background settings changed below can be put
    // back for later pictures.
    const Lens lens = camera;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::Black();
    const auto icon = graphics.Render(camera, side, side);
    camera.backgroundColor = Color::White();
    const auto onWhite = graphics.Render(camera, side, side);
    static_cast<Lens&>(camera) = lens;

    // What the background changes of a pixel is what the pixel lets through.
    Image& pixels = icon->Edit();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Color dark = pixels.GetPixel(x, y);
            // Over black a pixel shows its color times alpha; over white it shows 1 - alpha more.
            // Green values of 0.2 and 0.6 give alpha 1 - 0.4 = 0.6. One channel is enough, since
            // black and white differ equally in all three.
            const float alpha = 1 - (onWhite->Pixels().GetPixel(x, y).g - dark.g);
            // Dividing by alpha restores the full color, here 0.2 / 0.6 = 0.33. Where nothing was
            // drawn alpha is 0, and the pixel is cleared instead of divided by zero.
            pixels.SetPixel(x, y, alpha > 0 ? (dark * (1 / alpha)).WithAlpha(alpha) : Color::Clear());
        }
    }
    Save(file, graphics.EncodePng(*icon));
}
