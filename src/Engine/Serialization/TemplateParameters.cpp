#include "Engine/Serialization/TemplateParameters.h"

#include "Engine/Core/Error.h"
#include "Engine/Serialization/IdScope.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr std::string_view Spread = "...";

void PointOutward(Json& node) {
    if (!node.is_structured())
        return;
    if (const Json* link = FindMember(node, "$ref"); link && link->is_string())
        node["$ref"] = std::string(IdScope::Outward) + link->get<std::string>();
    for (Json& child : node)
        PointOutward(child);
}

const Json* FindValue(const Json& node, const Json& values, std::string_view suffix) {
    if (!node.is_string())
        return nullptr;
    const std::string_view text = node.get_ref<const std::string&>();
    if (!text.starts_with('@') || !text.ends_with(suffix))
        return nullptr;
    return FindMember(values, text.substr(1, text.size() - 1 - suffix.size()));
}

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
            const Json* elements = FindValue(element, values, Spread);
            if (!elements)
                list.push_back(Substituted(element, values));
            else if (elements->is_array())
                list.insert(list.end(), elements->begin(), elements->end());
            else
                throw Error("{} needs a list", Describe(element));
        }
        return list;
    }
    const Json* value = FindValue(node, values, "");
    return value ? *value : node;
}

}

Json WithParameters(const Json& description, const Json* arguments) {
    const Json* declared = FindMember(description, "$parameters");
    Json values = declared ? *declared : Json::object();
    if (!values.is_object() || (arguments && !arguments->is_object()))
        throw Error(R"("$parameters" and "$with" hold values by name)");
    if (arguments) {
        for (const auto& [name, argument] : arguments->items()) {
            if (!values.contains(name))
                throw Error("the template has no parameter \"{}\"", name);
            PointOutward(values[name] = argument);
        }
    }
    return Substituted(description, values);
}

}
