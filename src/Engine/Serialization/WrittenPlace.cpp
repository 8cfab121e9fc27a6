/*
 * Tells where a JSON node was written, for error messages. FindWrittenPlace starts in the scope
 * that met the node and, as long as the value came from an argument of a template instance, moves
 * to the outer scope that gave it. PlaceWriter then walks the path from that scope's root and
 * turns it into readable text, using object names where it can. Both gather the templates passed
 * on the way, innermost first, and the list is turned round once at the end.
 */
#include "Engine/Serialization/WrittenPlace.h"

#include "Engine/Serialization/IdScope.h"
#include "Engine/Serialization/TemplateParameters.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// The view points into the node, which must outlive it. A missing member and one that is not a
// string both give an empty view.
std::string_view TextOf(const Json& node, std::string_view name) {
    const Json* member = FindMember(node, name);
    return member && member->is_string() ? std::string_view(member->get_ref<const std::string&>()) : "";
}

/// The step that names an object among others: its name, else its template's, else none.
std::string_view NameOf(const Json& object) {
    if (const std::string_view name = TextOf(object, "name"); !name.empty())
        return name;
    const std::string_view path = TextOf(object, "$template");
    // "mechanics/pickup" gives "pickup". Without a slash, rfind gives npos, and adding 1 wraps to
    // 0, so the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

/// Writes `path` in `root` as "Object/Child/Component.field[0]", and adds the templates whose "$overrides" it passes.
class PlaceWriter {
public:
    PlaceWriter(const IdScope& scope, const Json& root, std::vector<std::string>& templates)
        : node(&root), templates(templates) {
        if (scope.holds == IdScope::Holds::Objects)
            at = At::Objects;
        else if (scope.holds == IdScope::Holds::AnObject) {
            at = At::Object;
            const std::string_view file = scope.file.substr(scope.file.rfind('/') + 1);
            const std::string_view name = TextOf(root, "name");
            // A root object without a name is called after its file, less folder and extension:
            // "levels/desk.json" gives "desk".
            place = name.empty() ? file.substr(0, file.rfind('.')) : name;
        }
    }

    // `at` tells what the current node is, so "children" or "components" has its special meaning
    // only directly in an object, and is a plain field elsewhere. These lists take two steps at
    // once, the name and the index: "objects", 0, "components", 1, "offset" may give
    // "Desk/Can.offset". The text is moved out at the end, so a writer serves one path.
    std::string Write(const JsonPath& path) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const auto* name = std::get_if<std::string_view>(&path[i]);
            const bool isList = name && i + 1 < path.size() && std::holds_alternative<std::size_t>(path[i + 1]);
            if (at == At::Objects && isList && *name == "objects")
                EnterObject(*name, std::get<std::size_t>(path[++i]), "");
            else if (at == At::Object && isList && *name == "children")
                EnterObject(*name, std::get<std::size_t>(path[++i]), "/");
            else if (at == At::Object && isList && *name == "components")
                EnterComponent(std::get<std::size_t>(path[++i]));
            else if (at == At::Object && name && *name == "$overrides" && i + 1 < path.size())
                EnterOverride(std::get<std::string_view>(path[++i]));
            else
                EnterValue(path[i]);
        }
        return std::move(place);
    }

private:
    enum class At { Values, Object, Objects };

    void EnterObject(std::string_view list, std::size_t index, std::string_view separator) {
        node = &node->at(list).at(index);
        at = At::Object;
        // An object without a name or template shows its place in the list: "objects[2]" at the
        // start, or "Desk.children[1]" further in.
        if (const std::string_view name = NameOf(*node); !name.empty())
            place.append(place.empty() ? "" : separator).append(name);
        else
            place += fmt::format("{}{}[{}]", place.empty() ? "" : ".", list, index);
    }

    void EnterComponent(std::size_t index) {
        node = &node->at("components").at(index);
        at = At::Values;
        if (const std::string_view type = TextOf(*node, "$type"); !type.empty())
            place.append("/").append(type);
        else
            place += fmt::format(".components[{}]", index);
    }

    /// Into the object or component of the template that has this `$id`.
    void EnterOverride(std::string_view id) {
        // Must come before the node moves on, since "$template" belongs to the object that holds
        // the "$overrides".
        if (const std::string_view path = TextOf(*node, "$template"); !path.empty())
            templates.push_back(std::string(path) + ".json");
        // `at` stays at Object, so lists of children and components inside the override are still
        // recognised.
        node = &node->at("$overrides").at(id);
        place.append(".$overrides.").append(id);
    }

    void EnterValue(const std::variant<std::string_view, std::size_t>& step) {
        at = At::Values;
        if (const auto* name = std::get_if<std::string_view>(&step)) {
            node = &node->at(*name);
            place.append(place.empty() ? "" : ".").append(*name);
        } else {
            node = &node->at(std::get<std::size_t>(step));
            place += fmt::format("[{}]", std::get<std::size_t>(step));
        }
    }

    const Json* node;
    At at = At::Values;
    std::string place;
    std::vector<std::string>& templates;
};

}

WrittenPlace FindWrittenPlace(const IdScope& start, const Json& startNode) {
    const IdScope* scope = &start;
    const Json* node = &startNode;
    // Innermost first, until the end.
    std::vector<std::string> templates;
    std::string place;
    while (true) {
        // A node that does not lie under this root has no path, and the message then names the
        // file alone.
        std::optional<JsonPath> path = PathTo(scope->root, *node);
        if (!path)
            break;
        const Json* root = &scope->root;
        // The root of such a scope has its parameters filled in, so the path is traced back to the
        // description as it stood before that, and to the parameter that supplied the value, if
        // one did.
        if (scope->unfilled) {
            ParameterSource source = TraceParameters(*scope->unfilled, scope->arguments, *path);
            root = scope->unfilled;
            const bool isGiven = !source.parameter.empty() && scope->arguments && scope->outer;
            if (const Json* given = isGiven ? FindMember(*scope->arguments, source.parameter) : nullptr) {
                std::vector<std::string> overridden;
                // Run only for the templates it collects; the place in this file is dropped,
                // because the value was written further out.
                PlaceWriter(*scope, *root, overridden).Write(source.written);
                // PlaceWriter lists them outermost first, so they are added in reverse to keep the
                // whole list innermost first. The template's own file follows, as it encloses
                // them.
                templates.insert(templates.end(), overridden.rbegin(), overridden.rend());
                templates.emplace_back(scope->file);
                // The search goes on with the node inside the argument, which the outer scope's
                // root must contain.
                node = &Follow(source.element ? given->at(*source.element) : *given, source.within);
                scope = scope->outer;
                continue;
            }
            if (!source.parameter.empty()) {
                // The declared value.
                path = JsonPath{"$parameters", source.parameter};
                if (source.element)
                    path->emplace_back(*source.element);
                path->insert(path->end(), source.within.begin(), source.within.end());
            } else {
                path = std::move(source.written);
            }
            // From here the node is the one before filling in, so the caller sees the text of the
            // author, as ReadReference needs for its message.
            node = &Follow(*root, *path);
        }
        std::vector<std::string> overridden;
        place = PlaceWriter(*scope, *root, overridden).Write(*path);
        templates.insert(templates.end(), overridden.rbegin(), overridden.rend());
        break;
    }

    // The scope is now the one where the search ended, so this is the file to open, not the one
    // where the error was met.
    std::string text(scope->file);
    if (!place.empty())
        text.append(": ").append(place);
    if (!templates.empty()) {
        std::ranges::reverse(templates);
        text += fmt::format(" (in {})", fmt::join(templates, ", then "));
    }
    return {std::move(text), node};
}

}
