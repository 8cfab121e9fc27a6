#pragma once

#include "Engine/Tasks/Task.h"

#include <map>
#include <string>

namespace Engine {
class Scheduler;
}

namespace Platform {

/// What stands where the network would: every request to a local service passes through it, and so is answered in a
/// later frame. Tests make it slow, failing or silent.
///
/// The operations are Online.Initialize; Games.SignIn, .Report, .Achievements, .Open, .Read, .Commit and .Delete;
/// Backend.Check, .SignIn, .Set, .Get, .Listen and .Upload.<first key>; Ads.Initialize, .Load and .Show.
class ServiceLink final : public Engine::Object {
public:
    struct Condition {
        /// In real seconds.
        float delay = 0;
        bool fails = false;
        /// Holds the request for as long as it is set.
        bool silent = false;
    };

    explicit ServiceLink(Engine::Scheduler& scheduler) : scheduler(scheduler) {}

    /// For the operations whose names begin so, "" being all; the longest match holds.
    void Set(const std::string& operations, Condition condition) { conditions[operations] = condition; }

    /// Done when the request has arrived; fails with "NetworkError".
    Engine::Task<> Reach(std::string operation);

private:
    Condition ConditionOf(const std::string& operation) const;

    Engine::Scheduler& scheduler;
    std::map<std::string, Condition> conditions;
};

}
