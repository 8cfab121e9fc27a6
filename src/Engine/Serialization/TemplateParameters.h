#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Serialization/Json.h"

namespace Engine {

/// A template's description with a value in place of every "@name" that its "$parameters" declare: the one in
/// `arguments`, else the declared one. Within a list, "@name..." stands for the elements of the value. Links in the
/// arguments go on meaning what they do where they were written. Throws for an argument that is not declared, and a
/// `ParameterError` for a value that does not fit where it goes.
Json WithParameters(const Json& description, const Json* arguments);

class ParameterError : public Error {
public:
    ParameterError(std::string parameter, const std::string& message)
        : Error(message), parameter(std::move(parameter)) {}

    std::string parameter;
};

/// Where a node of what `WithParameters` made comes from.
struct ParameterSource {
    /// In the description as written: the node's path, or the path to the "@name" that stands for it.
    JsonPath written;
    /// The parameter, when the node is part of its value; empty when it is the template's own.
    std::string_view parameter;
    /// The element of the value that "@name..." stood for.
    std::optional<std::size_t> element;
    /// The rest of the way, within that value.
    JsonPath within;
};

/// Traces the path of a node in `WithParameters(description, arguments)` back to where it was written.
ParameterSource TraceParameters(const Json& description, const Json* arguments, const JsonPath& filledIn);

}
