#include "Engine/Assets/Template.h"

#include "Engine/Serialization/TemplateParameters.h"

#include <nlohmann/json.hpp>

namespace Engine {

const Json& Template::WithArguments(const Json* arguments) const {
    // An empty key for none: no argument list dumps to that.
    std::string key = arguments ? arguments->dump() : std::string();
    auto found = filledIn.find(key);
    if (found == filledIn.end())
        found = filledIn.emplace(std::move(key), std::make_shared<const Json>(WithParameters(*root, arguments))).first;
    return *found->second;
}

}
