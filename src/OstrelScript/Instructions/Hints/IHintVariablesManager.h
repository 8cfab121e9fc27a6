#pragma once

#include "Engine/Core/Event.h"

#include <functional>
#include <string>

namespace OstrelScript::Instructions::Hints {

/// A hint variable as authoring tools offer it.
struct VariableData {
    std::string name;
    std::string guid;

    const std::string& ToString() const { return name; }
};

/// The flags and counters by which a level's hints follow the player's progress. Each is named by its GUID.
class IHintVariablesManager {
public:
    virtual ~IHintVariablesManager() = default;

    virtual void SetBool(const std::string& guid, bool value) = 0;
    virtual void SetInt(const std::string& guid, int value) = 0;
    /// Wraps around at 32 bits.
    virtual void SumInt(const std::string& guid, int addend) = 0;
    virtual bool GetBoolValue(const std::string& guid) const = 0;

    /// "NOT_FOUND" when there is no such variable.
    virtual std::string NameByGuid(const std::string& guid) const = 0;
    virtual std::vector<VariableData> GetBoolNames() const = 0;
    virtual std::vector<VariableData> GetIntNames() const = 0;

    /// Calls back after every change of any variable, for as long as the result is kept.
    [[nodiscard]] virtual Engine::Subscriptions
    RegisterVariableChange(const std::function<void()>& onVariableChange) = 0;

    // For whatever will write a variable, so that a misspelt one is logged as an error, with the nearest name, while
    // the level loads. `user` begins the error: where it was written, when that is known.
    void ExpectBool(const std::string& guid, std::string_view user) const;
    void ExpectInt(const std::string& guid, std::string_view user) const;
};

}
