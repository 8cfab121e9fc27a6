#pragma once

#include "Engine/Math/Math.h"
#include "Platform/Graphics/Shaders.h"

#include <GLES3/gl3.h>

#include <array>
#include <map>
#include <span>

namespace Platform {

/// Each is named as in the shaders.
enum class Uniform {
    toClip,
    toWorld,
    normalToWorld,
    toShadow,
    camera,
    ambient,
    toSun,
    sunColor,
    shadow,
    fog,
    lamps,
    baseColor,
    emission,
    finish,
    foot,
    mapping,
    cut,
    cutColor,
    sky,
    picture,
    shadowMap,
    Count
};

/// The texture units of the two samplers.
constexpr int PictureUnit = 0;
constexpr int ShadowUnit = 1;

class GlProgram {
public:
    /// Throws the compiler's complaint.
    GlProgram(const ShaderSource& source, unsigned features);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(name); }

    // The program must be in use. What this variant does not read is ignored.
    void Set(Uniform uniform, const Engine::Vector3& value) const;
    void Set(Uniform uniform, const Engine::Vector4& value) const { Set(uniform, std::span(&value, 1)); }
    void Set(Uniform uniform, std::span<const Engine::Vector4> values) const;
    void Set(Uniform uniform, const glm::mat3& value) const;
    void Set(Uniform uniform, const Engine::Matrix4& value) const;

private:
    GLint Location(Uniform uniform) const { return locations[static_cast<std::size_t>(uniform)]; }

    GLuint name;
    std::array<GLint, static_cast<std::size_t>(Uniform::Count)> locations;
};

/// The variants of one shader, each compiled when it is first needed.
class GlVariants {
public:
    explicit GlVariants(const ShaderSource& source) : source(source) {}

    /// Bit i of `features` turns on the source's feature i.
    const GlProgram& Get(unsigned features) { return programs.try_emplace(features, source, features).first->second; }
    std::size_t Count() const { return programs.size(); }

private:
    const ShaderSource& source;
    std::map<unsigned, GlProgram> programs;
};

}
