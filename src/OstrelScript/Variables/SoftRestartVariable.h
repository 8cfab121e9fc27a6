#pragma once

#include "OstrelScript/Variables/MonoVariable.h"

namespace OstrelScript::Variables {

/// A flag that keeps its value when the `SoftRestart` instruction starts the level afresh. There is room for one:
/// the value set last on any of them goes to the first that starts afterwards.
class SoftRestartVariable final : public MonoVariable<bool> {
public:
    static inline bool isSoftRestart = false;
    static inline bool softRestartValue = false;

private:
    void OnCreate() override;
    void OnDestroy() override { changed.Reset(); }

    Engine::Subscription changed;
};

}
