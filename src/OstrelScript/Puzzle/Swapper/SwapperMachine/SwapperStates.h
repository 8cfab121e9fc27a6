#pragma once

#include "OstrelScript/Puzzle/Swapper/SwapperMachine/SwapperStateMachine.h"

namespace OstrelScript::Triggers {
class ITriggerSource;
}

namespace OstrelScript::Puzzle::Swapper {

/// Every state of one puzzle. They borrow the context.
std::vector<std::unique_ptr<ISwapperState>>
MakeSwapperStates(SwapperContext& context, const Engine::Handle<Triggers::ITriggerSource>& winTrigger);

}
