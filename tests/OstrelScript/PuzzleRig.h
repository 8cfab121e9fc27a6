#pragma once

#include "OstrelScript/Hints/HintVariables.h"
#include "OstrelScript/Triggers/ITriggerSource.h"
#include "support/RoomWorld.h"

#include <list>

namespace Testing {

/// A level for one puzzle, driven past the view layer.
class PuzzleRig : public RoomWorld {
public:
    void Start(std::string_view objects) {
        LoadObjects(objects, [](Engine::Container& container) {
            container.BindComponent<Porvan::Hints::HintVariablesBehaviour, Porvan::Hints::IHintVariablesManager>();
        });
    }

    /// Counts the firings of the trigger on that object from now on.
    const int& Firings(std::string_view path) {
        int& count = counts.emplace_back();
        Get<OstrelScript::Triggers::ITriggerSource>(path).Register(
            handlers.emplace_back([&count](auto&, auto*) { ++count; }));
        return count;
    }

    /// The level's save with the first `from` in it changed.
    std::string SnapshotWith(std::string_view from, std::string_view to) {
        std::string snapshot = Snapshot();
        const std::size_t at = snapshot.find(from);
        if (at == std::string::npos)
            throw std::logic_error(fmt::format("no {} in {}", from, snapshot));
        return snapshot.replace(at, from.size(), to);
    }

private:
    std::list<int> counts;
    std::list<OstrelScript::Triggers::TriggerEventHandler> handlers;
};

}
