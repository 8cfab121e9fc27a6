/*
 * Builds one variant of a shader from its source texts and a mask of features, then keeps the
 * location of each uniform in a table indexed by the enumeration. The setters write through that
 * table to whichever program is current, so Use must come before them.
 */
#include "Platform/Graphics/GlProgram.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Enum.h"

namespace Platform {

namespace {

// The compile status is not read here: a stage that failed makes the link fail, and the
// constructor then gathers the logs.
void Attach(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lasts until the program is deleted.
    glDeleteShader(shader);
}

std::string Complaints(GLuint program) {
    std::array<char, 2048> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    std::string all = log.data();
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        all += log.data();
    }
    return all;
}

}

GlProgram::GlProgram(const ShaderSource& source, unsigned features) : name(glCreateProgram()) {
    std::string head = "#version 300 es\nprecision highp float;\n";
    // Every feature is defined, as 0 when off. The shift binds before the mask, so features 5 with
    // three names defines them as 1, 0 and 1.
    for (std::size_t bit = 0; bit < source.features.size(); ++bit)
        head += fmt::format("#define {} {}\n", source.features[bit], features >> bit & 1);
    // The shared text can declare what passes between the stages once, as VARYING turns into out
    // here and in below.
    Attach(name, GL_VERTEX_SHADER, fmt::format("{}#define VARYING out\n{}{}", head, source.shared, source.vertex));
    Attach(name, GL_FRAGMENT_SHADER, fmt::format("{}#define VARYING in\n{}{}", head, source.shared, source.fragment));
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        const std::string complaints = Complaints(name);
        // A constructor that throws never reaches its destructor, so the name is deleted by hand.
        glDeleteProgram(name);
        throw Engine::Error("a shader does not compile: {}", complaints);
    }

    // A uniform that the linked program does not use gets location -1, which GL silently ignores
    // when it is set.
    for (std::size_t i = 0; i < locations.size(); ++i)
        locations[i] = glGetUniformLocation(name, Engine::EnumName(static_cast<Uniform>(i)).c_str());
    // Sampler units are set on the current program, and they stay with it from then on.
    Use();
    glUniform1i(Location(Uniform::picture), PictureUnit);
    glUniform1i(Location(Uniform::shadowMap), ShadowUnit);
}

GlProgram::~GlProgram() {
    glDeleteProgram(name);
}

void GlProgram::Set(Uniform uniform, const Engine::Vector3& value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(Uniform uniform, std::span<const Engine::Vector4> values) const {
    // The span must not be empty, as its first element is read for the address.
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void GlProgram::Set(Uniform uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(Uniform uniform, const Engine::Matrix4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}
