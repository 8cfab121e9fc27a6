#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// A program with the state that it draws in. A driver may build its machine code for each such combination only when
/// a draw first uses it, which a software driver takes milliseconds over.
struct Pipeline {
    enum class Shader : std::uint8_t { Surface, Sheet, Sky, Shadow };
    /// Where it draws, and how it meets the depths and colours there.
    enum class Pass : std::uint8_t {
        /// Into the scene, writing depths.
        Solid,
        /// Into the scene behind what is there, unblended.
        Backdrop,
        /// Into the scene, blended over it.
        Blended,
        /// Onto the window, over the scene.
        Overlay,
        /// Into the shadow map.
        Depth,
    };
    enum class Picture : std::uint8_t { None, Clamped, Repeated, Coverage };

    Shader shader = Shader::Surface;
    unsigned features = 0;
    Pass pass = Pass::Solid;
    Picture picture = Picture::None;

    bool operator==(const Pipeline&) const = default;

    /// One line, without its end.
    std::string Text() const;
    /// Nothing for a line that is not one.
    static std::optional<Pipeline> Parse(std::string_view line);
};

/// The pipelines drawn with, kept in a file from one run to the next, so that a run can prepare those of the last
/// before it needs them. The file is a cache: a missing, damaged or unwritable one costs time, never a picture.
class GlPipelines {
public:
    /// A record that keeps nothing.
    GlPipelines() = default;
    /// Reads what an earlier run drew with.
    explicit GlPipelines(std::string path);

    /// Returns whether this run had not used it before. The record then needs saving.
    bool Note(const Pipeline& pipeline);
    /// The next of an earlier run's pipelines that this run has neither drawn with nor prepared, in the order that they
    /// were first used.
    std::optional<Pipeline> TakeNextToPrepare();
    std::size_t ToPrepare() const { return earlier.size() - taken; }

    /// Writes the record if it has changed: this run's pipelines first, then the others of earlier runs. A failure is
    /// logged once and stops further writes.
    void Save();

    /// Pipelines beyond this are forgotten, the least recent first.
    static constexpr std::size_t MostKept = 256;

private:
    std::string path;
    std::vector<Pipeline> used;
    std::vector<Pipeline> earlier;
    std::size_t taken = 0;
    bool changed = false;
};

}
