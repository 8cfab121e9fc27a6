#pragma once

#include <string>

namespace Tools {

/// The text of docs/reference.md: the registered instructions, conditions and endpoints with their fields.
std::string MakeReference();

}
