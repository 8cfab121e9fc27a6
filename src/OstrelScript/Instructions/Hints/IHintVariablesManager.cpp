/*
 * Checks that a hint variable exists before anything writes it. The public methods differ only in
 * the list they search and the word used for it, so a counter's GUID given to ExpectBool is
 * reported as missing.
 */
#include "OstrelScript/Instructions/Hints/IHintVariablesManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/NearestName.h"

namespace OstrelScript::Instructions::Hints {

namespace {

void Expect(const std::vector<VariableData>& variables, const char* kind, const std::string& guid,
            std::string_view user) {
    if (std::ranges::find(variables, guid, &VariableData::guid) != variables.end())
        return;
    std::vector<std::string_view> known;
    for (const VariableData& variable : variables)
        known.push_back(variable.guid);
    // The candidates are views into `variables`, which must stay alive until the message is
    // formatted.
    const auto nearest = Engine::NearestName(guid, known);
    Engine::Log::Error("{}: the hints have no {} \"{}\"{}", user, kind, guid,
                       nearest ? fmt::format("; the nearest is \"{}\"", *nearest) : "");
}

}

void IHintVariablesManager::ExpectBool(const std::string& guid, std::string_view user) const {
    Expect(GetBoolNames(), "flag", guid, user);
}

void IHintVariablesManager::ExpectInt(const std::string& guid, std::string_view user) const {
    Expect(GetIntNames(), "counter", guid, user);
}

}
