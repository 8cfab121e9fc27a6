/*
 * Finds what an `$id` or a path of ids stands for. A search starts in one scope, goes down into
 * instances through `inner` and falls back to the template that the file is based on. `Find` then
 * goes outward through the using files. The listing methods follow the same rules, to gather the
 * paths that a link could have used.
 */
#include "Engine/Serialization/IdScope.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

void AddWritten(IdScope& scope, const Json& node) {
    // An id that is already known keeps its entry, so made objects are not replaced by their
    // descriptions. The keys view the text in the JSON, which must outlive the scope.
    if (const Json* id = FindMember(node, "$id"); id && id->is_string())
        scope.ids.try_emplace(id->get_ref<const std::string&>(), IdScope::Entry{.written = &node, .home = &scope});
    for (const Json& child : node) {
        if (child.is_structured())
            AddWritten(scope, child);
    }
}

}

std::optional<IdScope::Entry> IdScope::FindWithin(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view id = path.substr(0, slash);
    // Few links point to something written in place, so the file is searched for those only on a miss.
    if (!ids.contains(id) && !std::exchange(knowsWritten, true))
        AddWritten(*this, root);

    const auto found = ids.find(id);
    // The base gets the whole path, since its ids count as this file's own.
    if (found == ids.end())
        return base ? base->FindWithin(path) : std::nullopt;
    if (slash == std::string_view::npos)
        return found->second;
    // The first id picks the instance and the rest is looked up inside it: "desk/knob" looks for
    // "knob" in the scope of "desk".
    return found->second.inner ? found->second.inner->FindWithin(path.substr(slash + 1)) : std::nullopt;
}

std::optional<IdScope::Entry> IdScope::Find(std::string_view path) {
    if (path.starts_with(Outward))
        return outer ? outer->Find(path.substr(Outward.size())) : std::nullopt;
    // Nearest first, so an id in the template hides the same one in the file around it.
    for (IdScope* scope = this; scope; scope = scope->outer) {
        if (const auto entry = scope->FindWithin(path))
            return entry;
    }
    return std::nullopt;
}

std::vector<std::string> IdScope::PathsWithin() {
    std::vector<std::string> paths;
    AddPathsWithin("", paths);
    return paths;
}

std::vector<std::string> IdScope::Paths() {
    std::vector<std::string> paths;
    for (IdScope* scope = this; scope; scope = scope->outer)
        scope->AddPathsWithin("", paths);
    return paths;
}

void IdScope::AddPathsWithin(const std::string& prefix, std::vector<std::string>& paths) {
    if (!std::exchange(knowsWritten, true))
        AddWritten(*this, root);
    for (const auto& [id, entry] : ids) {
        paths.push_back(prefix + std::string(id));
        if (entry.inner)
            entry.inner->AddPathsWithin(paths.back() + '/', paths);
    }
    if (!base)
        return;
    // Those of the template that this file does not name itself.
    std::vector<std::string> inherited;
    // Gathered without the prefix, so that the first id of each path can be compared with this
    // scope's own. An id named here hides all inherited paths that start with it, just as in
    // `FindWithin`.
    base->AddPathsWithin("", inherited);
    for (std::string& path : inherited) {
        if (!ids.contains(std::string_view(path).substr(0, path.find('/'))))
            paths.push_back(prefix + path);
    }
}

}
