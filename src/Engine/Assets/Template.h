#pragma once

#include "Engine/Assets/Asset.h"

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// The description of a scene object with its components and children; `Scene::Instantiate` makes one from it.
/// Any JSON file without a `$type` is a template.
class Template final : public Asset {
public:
    Template(std::shared_ptr<const nlohmann::json> root, std::string file)
        : root(std::move(root)), file(std::move(file)) {}

    const nlohmann::json& Root() const { return *root; }
    /// The description with the arguments of a "$with", or none, in place of its "$parameters". Instances often repeat
    /// their arguments, and every level load repeats them all, so each result is kept as long as the template.
    const nlohmann::json& WithArguments(const nlohmann::json* arguments) const;
    /// The file that errors name.
    const std::string& File() const { return file; }

private:
    std::shared_ptr<const nlohmann::json> root;
    std::string file;
    /// By the arguments' text.
    mutable std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> filledIn;
};

}
