#include "Platform/Services/ServiceLink.h"

#include "Engine/Tasks/Scheduler.h"

namespace Platform {

Engine::Task<> ServiceLink::Reach(std::string operation) {
    co_await scheduler.RealDelay(ConditionOf(operation).delay);
    co_await scheduler.Until([&] { return !ConditionOf(operation).silent; });
    if (ConditionOf(operation).fails)
        throw Engine::Error("NetworkError");
}

ServiceLink::Condition ServiceLink::ConditionOf(const std::string& operation) const {
    // A prefix sorts before what it begins, so the last match is the longest.
    Condition found;
    for (const auto& [prefix, condition] : conditions) {
        if (operation.starts_with(prefix))
            found = condition;
    }
    return found;
}

}
