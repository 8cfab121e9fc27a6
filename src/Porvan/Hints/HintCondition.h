#pragma once

#include <string>
#include <string_view>

namespace Porvan::Hints {

class HintsBehaviour;

/// Adds the math nodes for a condition such as "doorOpen or (lamps >= 3 and not dark)" to the graph, and gives the GUID
/// of what yields its result. Throws for a mistake.
std::string AddCondition(HintsBehaviour& graph, std::string_view condition);

}
