#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/QualitySettings.h"

#include <optional>

// What one picture consists of, culled and in order. Colours are linear unless they are a `Color`.
namespace Engine {

/// A light other than the sun. A directional one stands very far away and does not fade.
struct Lamp {
    Vector3 position;
    /// 1 over the square of its range.
    float fade = 0;
    Vector3 color;
    int cullingMask = -1;
};

struct SheetDraw {
    const DrawList* drawing = nullptr;
    Matrix4 toClip;
    int sortOrder = 0;
};

struct MeshDraw {
    static constexpr int MostLamps = 4;

    bool IsBlended() const { return material->blend != Material::Blend::Auto || color.a < 1; }

    const Mesh* mesh = nullptr;
    const MeshPart* part = nullptr;
    const Material* material = nullptr;
    Vector4 color;
    Matrix4 toWorld;
    Bounds bounds;
    bool sunlit = true;
    bool receivesShadows = true;
    /// The strongest first.
    std::array<const Lamp*, MostLamps> lamps{};
    int lampCount = 0;
};

/// A place in the order of drawing. One of the two is set.
struct Step {
    const MeshDraw* mesh = nullptr;
    const SheetDraw* sheet = nullptr;
    float distance = 0;
};

/// What one camera sees.
struct View {
    Matrix4 cameraToWorld;
    Matrix4 worldToClip;
    /// None keeps the colours that are there.
    std::optional<Color> background;
    const Material* sky = nullptr;

    Vector3 ambientAbove;
    Vector3 ambientBelow;
    Vector3 toSun{0, 1, 0};
    Vector3 sunColor;
    Vector3 fogColor;
    float fogDensity = 0;

    /// Empty when there are no shadows.
    std::vector<const MeshDraw*> casters;
    Matrix4 worldToShadow;
    /// How many world units the shadow map spans.
    float shadowWidth = 0;
    float shadowStrength = 0;

    /// Near to far.
    std::vector<Step> solid;
    /// Far to near.
    std::vector<Step> blended;

    // What the lists above point into.
    std::vector<Lamp> lamps;
    std::vector<MeshDraw> meshes;
    std::vector<SheetDraw> sheets;
};

struct Frame {
    /// In real pixels.
    glm::ivec2 size{1, 1};
    QualityLevel quality{};
    std::span<const View> views;
    std::span<const SheetDraw> overlays;
};

/// Turns frames into pixels. It keeps what it has uploaded until that changes or is gone.
class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    /// As the driver calls itself.
    virtual std::string Name() const = 0;
    /// Draws into the window.
    virtual void Draw(const Frame& frame) = 0;
    virtual Image Capture(const Frame& frame) = 0;
};

}
