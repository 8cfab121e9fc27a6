#pragma once

#include "Engine/Serialization/Json.h"

namespace Engine {

/// A template's description with a value in place of every "@name" that its "$parameters" declare: the one in
/// `arguments`, else the declared one. Within a list, "@name..." stands for the elements of the value. Links in the
/// arguments go on meaning what they do where they were written. Throws for an argument that is not declared.
Json WithParameters(const Json& description, const Json* arguments);

}
