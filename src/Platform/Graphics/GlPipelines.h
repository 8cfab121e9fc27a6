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

/// The pipelines that a start draws with, kept in a file from one run to the next, so that a run can prepare those of
/// the last while its splash shows. Only the start is recorded: preparing what a whole session drew would fill the
/// memory with programs that the next one may never use. The file is a cache: a missing, damaged or unwritable one
/// costs time, never a picture.
class GlPipelines {
public:
    /// A record that keeps nothing.
    GlPipelines() = default;
    /// Reads what an earlier run drew with.
    explicit GlPipelines(std::string path);

    /// Returns whether it is new to the record of this start, which then needs saving.
    bool Note(const Pipeline& pipeline);
    /// What is drawn with from now on is not recorded.
    void EndStart() { isStarting = false; }
    /// The next of an earlier run's pipelines that this run has neither drawn with nor prepared, in the order that they
    /// were first used.
    std::optional<Pipeline> TakeNextToPrepare();
    std::size_t ToPrepare() const { return earlier.size() - taken; }

    /// Writes the record if it has changed: this start's pipelines first, then those of the earlier record that this
    /// run has not come to yet. Those it prepared and never drew with are left out, so that the record follows what is
    /// played and does not keep a run's memory full of programs it will not use. A failure is logged once and stops
    /// further writes.
    void Save();

    /// Pipelines beyond this are forgotten, the least recent first.
    static constexpr std::size_t MostKept = 256;

private:
    std::string path;
    std::vector<Pipeline> used;
    std::vector<Pipeline> earlier;
    std::size_t taken = 0;
    bool changed = false;
    bool isStarting = true;
};

}
