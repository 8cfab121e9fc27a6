#pragma once

namespace OstrelScript::Puzzle::Swapper {

/// Hears when the puzzle or one of its pieces begins and ends a movement. Movements may overlap.
class ISwapperReporter {
public:
    virtual ~ISwapperReporter() = default;

    virtual void StartedTransition() = 0;
    virtual void EndedTransition() = 0;
};

}
