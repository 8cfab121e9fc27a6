/*
 * Carries the pipelines of one run's start over to the next as a text file with one pipeline a
 * line. The constructor loads the earlier lines, Note gathers this run's while the start lasts,
 * and TakeNextToPrepare hands out the loaded ones through a cursor. Save shares that cursor: it
 * writes the gathered pipelines first, then the loaded ones that the cursor has not reached.
 */
#include "Platform/Graphics/GlPipelines.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Enum.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Platform {

namespace {

template <class E>
std::optional<E> Named(std::string_view name) {
    const std::optional<int> value = Engine::EnumInfo::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}

// Features are written in hexadecimal because Parse reads them in base 16: 26 becomes 1a.
std::string Pipeline::Text() const {
    return fmt::format("{} {:x} {} {}", Engine::EnumName(shader), features, Engine::EnumName(pass),
                       Engine::EnumName(picture));
}

std::optional<Pipeline> Pipeline::Parse(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string shader, features, pass, picture, more;
    // Exactly four words make a pipeline; a missing or a fifth one refuses the line.
    if (!(words >> shader >> features >> pass >> picture) || words >> more)
        return std::nullopt;
    Pipeline pipeline;
    const auto [end, error] =
        std::from_chars(features.data(), features.data() + features.size(), pipeline.features, 16);
    // The number must fill the whole word: "1g" reads as 1 but stops before the g, so it is
    // refused.
    if (error != std::errc() || end != features.data() + features.size())
        return std::nullopt;
    const auto namedShader = Named<Shader>(shader);
    const auto namedPass = Named<Pass>(pass);
    const auto namedPicture = Named<Picture>(picture);
    if (!namedShader || !namedPass || !namedPicture)
        return std::nullopt;
    pipeline.shader = *namedShader;
    pipeline.pass = *namedPass;
    pipeline.picture = *namedPicture;
    return pipeline;
}

GlPipelines::GlPipelines(std::string path) : path(std::move(path)) {
    std::ifstream file(this->path);
    std::string line;
    // Unreadable and repeated lines are skipped without counting towards the limit. A file that
    // does not open gives no lines and leaves the list empty.
    while (earlier.size() < MostKept && std::getline(file, line)) {
        const std::optional<Pipeline> pipeline = Pipeline::Parse(line);
        if (pipeline && std::ranges::find(earlier, *pipeline) == earlier.end())
            earlier.push_back(*pipeline);
    }
}

bool GlPipelines::Note(const Pipeline& pipeline) {
    if (!isStarting || std::ranges::find(used, pipeline) != used.end())
        return false;
    used.push_back(pipeline);
    changed = true;
    return true;
}

std::optional<Pipeline> GlPipelines::TakeNextToPrepare() {
    while (taken < earlier.size()) {
        // The cursor also moves past pipelines already drawn with, so each is offered at most
        // once.
        const Pipeline& next = earlier[taken++];
        if (std::ranges::find(used, next) == used.end())
            return next;
    }
    return std::nullopt;
}

void GlPipelines::Save() {
    if (!changed || path.empty())
        return;
    changed = false;
    std::string text;
    std::size_t kept = 0;
    const auto keep = [&](const Pipeline& pipeline) {
        if (kept++ < MostKept)
            text += pipeline.Text() + '\n';
    };
    std::ranges::for_each(used, keep);
    // With five loaded and two taken, only the last three are considered.
    for (std::size_t i = taken; i < earlier.size(); ++i) {
        if (std::ranges::find(used, earlier[i]) == used.end())
            keep(earlier[i]);
    }

    // Written beside and moved over, so that a reader never finds half a record.
    const std::filesystem::path whole(path);
    const std::filesystem::path part = whole.string() + ".new";
    std::error_code error;
    std::filesystem::create_directories(whole.parent_path(), error);
    {
        std::ofstream file(part, std::ios::trunc);
        file << text;
        // Flushed by hand, since a failure while the destructor closes the file would go unseen
        // and half a record would replace the whole one.
        if (!file.flush())
            error = std::make_error_code(std::errc::io_error);
    }
    if (!error)
        std::filesystem::rename(part, whole, error);
    if (error) {
        Engine::Log::Warning("The record of shaders cannot be kept in {}: {}", path, error.message());
        // An empty path makes every later call return at the top.
        path.clear();
    }
}

}
