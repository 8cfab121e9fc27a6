#pragma once

#include "Engine/Serialization/Json.h"

namespace Engine {

struct IdScope;

/// Where a node that a reader met was written, for its errors.
struct WrittenPlace {
    /// The file, the place in it, and the templates that the value went through, outermost first:
    /// "levels/gatehouse/desk.json: DeskCorner/Can.$with.then[0] (in mechanics/pickup.json)".
    std::string text;
    /// The node as the file has it, where a link that was handed to a template reads as its author wrote it.
    const Json* node;
};

/// Follows a node of a template's description back through the "$with" of each instance, to the file that wrote it.
/// A place in a file names objects by their "name", else by their template, else by their place in the list.
WrittenPlace FindWrittenPlace(const IdScope& scope, const Json& node);

}
