#pragma once

#include "Engine/Graphics/Sheet.h"
#include "Engine/UI/Canvas/CanvasNode.h"
#include "Engine/UI/Pointer/PointerEvents.h"

namespace Engine {

class RenderWorld;
class Screen;
class UISystem;

/// Lays out, draws and picks the objects below it, up to the next canvas.
///
/// In screen and camera space it covers the screen, at the largest scale at which `size` fits, and poses itself so
/// that the world position of anything on it is its screen point. In world space it is a sheet of `size` units.
class Canvas final : public Component {
public:
    using Space = Sheet::Space;

    void Construct(UISystem& system, RenderWorld& world, Screen& screen);

    Space GetSpace() const { return space; }
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int order) { sortOrder = order; }
    Camera* WorldCamera() const { return camera.Get(); }
    void SetWorldCamera(Handle<Camera> newCamera) { camera = std::move(newCamera); }
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float distance) { planeDistance = distance; }

    /// The size of the design.
    Vector2 DesignSize() const { return size; }
    /// Phone pixels per unit; 1 in world space.
    float ScaleFactor() const;

    /// Lays out what has changed. This happens by itself before picking, drawing and the reading of a size.
    void Refresh();
    const DrawList& Drawing();
    PointerHit Raycast(Vector2 screenPoint);
    /// Where the ray of a screen point meets the canvas, in the canvas's units.
    std::optional<Vector2> FromScreen(Vector2 screenPoint) const;
    /// The screen point of a world position on this canvas.
    std::optional<Vector2> ToScreen(const Vector3& position) const;

    static void Describe(Type<Canvas>& type);

private:
    friend class UIElement;

    void OnEnable() override;
    void OnDisable() override;

    Vector2 Extent() const;
    void PoseOverScreen();
    /// The camera through which a canvas in the world is touched.
    Camera* Viewer() const;
    float PixelScale() const;

    Space space = Space::Screen;
    int sortOrder = 0;
    Vector2 size{1080, 1920};
    Handle<Camera> camera;
    float planeDistance = 100;

    UISystem* system = nullptr;
    RenderWorld* world = nullptr;
    Screen* screen = nullptr;
    Sheet sheet;
    CanvasNode root;
    Vector2 laidOutExtent;
    std::uint64_t structure = 0;
    std::uint64_t poses = 0;
    std::uint32_t ownPose = 0;
    float drawnPixelScale = 0;
    int drawnAtlas = 0;
    bool needsLayout = true;
    bool needsDrawing = true;
    bool isRefreshing = false;
};

}
