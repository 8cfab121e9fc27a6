#pragma once

#include "OstrelScript/Puzzle/Swapper/ObjectState/SwapperObjectStateMachine.h"

namespace OstrelScript::Puzzle::Swapper {

/// Every state of one piece. They borrow the machine and its context.
std::vector<std::unique_ptr<ISwapperObjectState>> MakeSwapperObjectStates(SwapperObjectStateMachine& machine);

}
