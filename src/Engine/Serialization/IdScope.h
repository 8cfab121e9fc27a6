#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Serialization/Json.h"

#include <map>
#include <optional>
#include <vector>

namespace Engine {

/// The `$id`s of one file, or of one instance of a template.
struct IdScope {
    /// Before a path, starts the search in the file that uses the template.
    static constexpr std::string_view Outward = "../";

    struct Entry {
        /// A scene object or component, which exist before any field is read; or else
        Object* object = nullptr;
        /// the description of something written in place, which is made when it is first met or linked to.
        const Json* written = nullptr;
        /// The scope that the id belongs to.
        IdScope* home = nullptr;
        /// The ids within, when it names an instance of a template.
        IdScope* inner = nullptr;
    };

    struct Made {
        std::shared_ptr<Object> object;
        bool isComplete = false;
    };

    /// Follows a path such as "desk/drawer/knob".
    std::optional<Entry> FindWithin(std::string_view path);
    /// Also looks in the files that use this template.
    std::optional<Entry> Find(std::string_view path);
    /// Every path that `FindWithin`, or `Find`, follows from here, those of the nearest scope first, for a link that
    /// finds nothing.
    std::vector<std::string> PathsWithin();
    std::vector<std::string> Paths();

    /// What the root holds, which decides how a place in it is written.
    enum class Holds { Values, AnObject, Objects };

    const Json& root;
    std::string_view file;
    IdScope* outer = nullptr;
    Holds holds = Holds::Values;
    /// When `root` is a template's description with its parameters filled in: the description as the file has it,
    /// and the "$with" of the instance, which lies in `outer`, if there is one.
    const Json* unfilled = nullptr;
    const Json* arguments = nullptr;
    /// The scope of the template that this file's root is an instance of.
    IdScope* base = nullptr;
    /// Sets the `$guid`s of this instance apart from those of others.
    std::string guidPrefix;
    std::map<std::string_view, Entry> ids;
    std::map<const Json*, Made> made;
    bool knowsWritten = false;

private:
    void AddPathsWithin(const std::string& prefix, std::vector<std::string>& paths);
};

}
