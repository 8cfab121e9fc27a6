#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Math/Color.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

template <class>
class Type;

/// The identifier of a material's named property.
class PropertyId {
public:
    constexpr PropertyId() = default;
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    constexpr explicit PropertyId(std::string_view name) {
        for (const char letter : name)
            hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }

    bool operator==(const PropertyId&) const = default;

private:
    std::uint64_t hash = 0xcbf29ce484222325;
};

/// How a surface or a sky looks. The comments give the names under which fields are properties too.
class Material final : public Asset {
public:
    enum class Blend {
        /// Solid, unless `color` is translucent.
        Auto,
        Alpha,
        Additive,
    };

    static constexpr PropertyId BaseColor{"_BaseColor"};
    static constexpr PropertyId DissolveAmount{"_DissolveAmount"};

    static void Describe(Type<Material>& type);

    /// A name that no field has just keeps what was set, and is zero before that.
    float GetFloat(PropertyId id) const;
    void SetFloat(PropertyId id, float value);
    Color GetColor(PropertyId id) const;
    void SetColor(PropertyId id, const Color& value);
    Vector4 GetVector(PropertyId id) const;
    void SetVector(PropertyId id, const Vector4& value);

    /// "_BaseColor"
    Color color = Color::White();
    Handle<Texture> texture;
    /// How often the texture repeats across a face.
    Vector2 tiling{1, 1};
    Vector2 offset{0, 0};
    /// When positive, the texture repeats every so many world units instead, whatever the size of the face.
    float tileSize = 0;

    /// "_EmissionColor"
    Color emission = Color::Black();
    /// "_Glow": multiplies the emission.
    float glow = 1;
    /// "_Smoothness": 0 is matt, 1 has a small, bright highlight.
    float gloss = 0;
    /// "_Metallic": tints the highlight and deepens the contrast, as on brass.
    float metal = 0;
    /// "_Rim": light on the edges that turn away from the camera.
    float rim = 0.2f;
    /// "_Shade": how much darker the foot of a shape is than its top.
    float shade = 0.2f;
    bool unlit = false;

    Blend blend = Blend::Auto;
    bool doubleSided = false;
    /// "_AlphaClip": what has less alpha than this is cut away.
    float alphaClip = 0;
    /// "_DissolveAmount": from 0, whole, to 1, gone.
    float dissolve = 0;
    /// "_DissolveColor": the glow along the edge.
    Color dissolveColor{1, 0.72f, 0.3f, 1};

    /// "_SkyTop", "_SkyMiddle" and "_SkyBottom": as a sky box, the colours from the top of the view to its bottom.
    Color skyTop{0.16f, 0.2f, 0.31f, 1};
    Color skyMiddle{0.36f, 0.35f, 0.45f, 1};
    Color skyBottom{0.2f, 0.17f, 0.24f, 1};

private:
    std::vector<std::pair<PropertyId, Vector4>> others;
};

}
