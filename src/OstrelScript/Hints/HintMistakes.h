#pragma once

#include <string>
#include <vector>

namespace Porvan::Hints {

class HintsBehaviour;

/// What is wrong with a graph and its contents. None of it stops a level, but all of it costs the player a hint.
std::vector<std::string> FindMistakes(const HintsBehaviour& graph);

}
