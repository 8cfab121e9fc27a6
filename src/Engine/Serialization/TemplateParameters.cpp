/*
 * Fills in a template's description and traces a node of the result back to its source. ValuesOf
 * lays the arguments over the declared values, and Substituted copies the description with them in
 * place. TraceParameters walks the written description along a path through the filled-in one, so
 * it must count list elements just as Substituted lays them out; change the two together.
 */
#include "Engine/Serialization/TemplateParameters.h"

#include "Engine/Serialization/IdScope.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr std::string_view Spread = "...";

// Puts the outward prefix before every "$ref" text in the node, at any depth. Each call adds one
// more, so it must run once per argument.
void PointOutward(Json& node) {
    if (!node.is_structured())
        return;
    if (const Json* link = FindMember(node, "$ref"); link && link->is_string())
        node["$ref"] = std::string(IdScope::Outward) + link->get<std::string>();
    for (Json& child : node)
        PointOutward(child);
}

/// The value that `node`, "@name" or "@name..." as `suffix` says, stands for; null when it is no such text.
const Json* FindValue(const Json& node, const Json& values, std::string_view suffix, std::string_view* name = nullptr) {
    if (!node.is_string())
        return nullptr;
    const std::string_view text = node.get_ref<const std::string&>();
    // With an empty suffix the lookup decides: "@speed" finds "speed", while a name without a
    // value gives null and stays ordinary text.
    if (!text.starts_with('@') || !text.ends_with(suffix))
        return nullptr;
    const std::string_view found = text.substr(1, text.size() - 1 - suffix.size());
    if (name)
        *name = found;
    return FindMember(values, found);
}

// Values go in as they are and are not searched again, so an "@name" inside a value stays text.
Json Substituted(const Json& node, const Json& values) {
    if (node.is_object()) {
        Json object = Json::object();
        for (const auto& [name, member] : node.items()) {
            if (name != "$parameters")
                object[name] = Substituted(member, values);
        }
        return object;
    }
    if (node.is_array()) {
        Json list = Json::array();
        for (const Json& element : node) {
            std::string_view name;
            // ["a", "@more...", "b"] with [1, 2] for "more" becomes ["a", 1, 2, "b"], and an empty
            // list leaves nothing behind.
            const Json* elements = FindValue(element, values, Spread, &name);
            if (!elements)
                list.push_back(Substituted(element, values));
            else if (elements->is_array())
                list.insert(list.end(), elements->begin(), elements->end());
            else
                throw ParameterError(std::string(name),
                                     fmt::format("{} needs a list, found {}", Describe(element), Describe(*elements)));
        }
        return list;
    }
    const Json* value = FindValue(node, values, "");
    return value ? *value : node;
}

/// The declared values with the arguments over them.
Json ValuesOf(const Json& description, const Json* arguments) {
    const Json* declared = FindMember(description, "$parameters");
    Json values = declared ? *declared : Json::object();
    if (!values.is_object() || (arguments && !arguments->is_object()))
        throw Error(R"("$parameters" and "$with" hold values by name)");
    if (arguments) {
        for (const auto& [name, argument] : arguments->items()) {
            if (!values.contains(name))
                throw Error("the template has no parameter \"{}\"", name);
            // An argument replaces the declared value whole; objects are not merged.
            values[name] = argument;
        }
    }
    return values;
}

}

Json WithParameters(const Json& description, const Json* arguments) {
    Json values = ValuesOf(description, arguments);
    if (arguments) {
        // Declared values are left alone, since their links were written in the template itself.
        for (const auto& [name, argument] : arguments->items())
            PointOutward(values[name]);
    }
    return Substituted(description, values);
}

// The names in the result are views into the description and into whatever `filledIn` views, so
// both must outlive it.
ParameterSource TraceParameters(const Json& description, const Json* arguments, const JsonPath& filledIn) {
    const Json values = ValuesOf(description, arguments);
    ParameterSource source;
    const auto rest = [&](std::size_t from) {
        return JsonPath(filledIn.begin() + static_cast<std::ptrdiff_t>(from), filledIn.end());
    };
    const Json* node = &description;
    for (std::size_t i = 0;; ++i) {
        std::string_view name;
        // Tested before the end of the path, so that a node which is itself the value gets its
        // parameter, with nothing left in `within`.
        if (FindValue(*node, values, "", &name)) {
            source.parameter = name;
            source.within = rest(i);
            return source;
        }
        if (i == filledIn.size())
            return source;
        if (const auto* member = std::get_if<std::string_view>(&filledIn[i])) {
            node = &node->at(*member);
            source.written.emplace_back(*member);
            continue;
        }
        // Each "@name..." took the place of as many elements as its value has.
        std::size_t index = std::get<std::size_t>(filledIn[i]);
        // With ["a", "@more...", "b"] and two values for "more", index 2 becomes 1 after "a" and
        // then falls within the two, giving written 1 and element 1.
        std::size_t written = 0;
        const Json* elements = nullptr;
        for (;; ++written) {
            elements = FindValue(node->at(written), values, Spread, &name);
            const std::size_t count = elements ? elements->size() : 1;
            if (index < count)
                break;
            index -= count;
        }
        source.written.emplace_back(written);
        if (elements) {
            source.parameter = name;
            source.element = index;
            source.within = rest(i + 1);
            return source;
        }
        node = &node->at(written);
    }
}

}
