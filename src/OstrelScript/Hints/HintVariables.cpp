/*
 * Holds a level's hint flags and counters, changes them by GUID, tells listeners and carries the
 * values through the level save. Writes go through HintVariable::SetValue, which raises its event
 * just when the value differs. Graph and scripts find a variable by GUID, while saves match it by
 * name, so the two keys have to be kept apart when either is changed.
 */
#include "OstrelScript/Hints/HintVariables.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/LevelSave/LevelData.h"

#include <set>

namespace Porvan::Hints {

namespace {

// The entry is written and read under this key, so changing it cuts off the values in existing
// saves.
constexpr const char* SaveKey = "HintVariablesBehaviour";

// Searches one list, so the GUID of a counter counts as not found when a flag is asked for.
// Callers still have to test the result for null.
template <class List>
auto* FindOrLog(List& variables, const std::string& guid) {
    auto* variable = FindElement(variables, guid);
    if (!variable)
        Engine::Log::Error("No hint variable \"{}\" of that kind", guid);
    return variable;
}

template <class T>
std::vector<VariableData> NamesOf(const std::vector<HintVariable<T>>& variables) {
    std::vector<VariableData> names;
    for (const auto& variable : variables)
        names.push_back(variable.GetVariableData());
    return names;
}

template <class T>
std::vector<HintVariableData<T>> Snapshot(const std::vector<HintVariable<T>>& variables) {
    std::vector<HintVariableData<T>> saved;
    for (const auto& variable : variables)
        saved.push_back({variable.name, variable.Value()});
    return saved;
}

// Goes by the variables that exist now: one without a saved entry keeps its value, and a saved
// entry without a variable is ignored. Renaming a variable therefore loses its saved value. A
// value that differs raises OnValueChanged at once, so a listener can run while later variables
// still hold their old values.
template <class T>
void Restore(std::vector<HintVariable<T>>& variables, const std::vector<HintVariableData<T>>& saved) {
    for (auto& variable : variables) {
        const auto entry = std::ranges::find(saved, variable.name, &HintVariableData<T>::name);
        if (entry != saved.end())
            variable.SetValue(entry->data);
    }
}

}

template <class T>
void HintVariable<T>::Describe(Engine::Type<HintVariable>& type) {
    type.Field("name", &HintVariable::name)
        .Field("value", &HintVariable::value)
        .Field("guid", &HintVariable::guid)
        .Field("position", &HintVariable::position);
}

template <class T>
HintVariable<T> HintVariable<T>::FromText(std::string_view text) {
    HintVariable variable;
    variable.name = variable.guid = text;
    return variable;
}

// A variable written without a GUID is known by its name, so edges and scripts can refer to it
// that way.
template <class T>
void HintVariable<T>::OnLoaded() {
    if (guid.empty())
        guid = name;
}

// The member templates are defined in this source file, so the two kinds in use are instantiated
// here for the code that just includes the header.
template class HintVariable<bool>;
template class HintVariable<int>;

template <class T>
void HintVariableData<T>::Describe(Engine::Type<HintVariableData>& type) {
    type.Field("name", &HintVariableData::name).Field("data", &HintVariableData::data);
}

void HintVariablesData::Describe(Engine::Type<HintVariablesData>& type) {
    type.Field("bools", &HintVariablesData::bools).Field("ints", &HintVariablesData::ints);
}

void HintVariablesBehaviour::Describe(Engine::Type<HintVariablesBehaviour>& type) {
    type.Field("bools", &HintVariablesBehaviour::bools).Field("ints", &HintVariablesBehaviour::ints);
}

void HintVariablesBehaviour::Construct(IGuidRepository& guidRepository) {
    guidRepository.Add(Engine::Guid::Parse("5b61ff0b-851a-4e68-9643-871564ea258a"), *this);
    // False leaves out the closing "Check Finished" line, so the log gets nothing from this when
    // the names are unique.
    CheckVariableNames(false);
}

void HintVariablesBehaviour::SetBool(const std::string& guid, bool value) {
    if (auto* variable = FindOrLog(bools, guid))
        variable->SetValue(value);
}

void HintVariablesBehaviour::SetInt(const std::string& guid, int value) {
    if (auto* variable = FindOrLog(ints, guid))
        variable->SetValue(value);
}

void HintVariablesBehaviour::SumInt(const std::string& guid, int addend) {
    // The sum is made in 64 bits because overflowing an int is undefined. Casting back wraps
    // around: 2147483647 plus 1 becomes -2147483648.
    if (auto* variable = FindOrLog(ints, guid))
        variable->SetValue(static_cast<int>(std::int64_t{variable->Value()} + addend));
}

bool HintVariablesBehaviour::GetBoolValue(const std::string& guid) const {
    const auto* variable = FindOrLog(bools, guid);
    return variable && variable->Value();
}

// Flags are searched before counters. An unknown GUID gives the text "NOT_FOUND" and, unlike the
// setters, logs nothing.
std::string HintVariablesBehaviour::NameByGuid(const std::string& guid) const {
    if (const auto* flag = FindElement(bools, guid))
        return flag->name;
    const auto* counter = FindElement(ints, guid);
    return counter ? counter->name : "NOT_FOUND";
}

std::vector<VariableData> HintVariablesBehaviour::GetBoolNames() const {
    return NamesOf(bools);
}

std::vector<VariableData> HintVariablesBehaviour::GetIntNames() const {
    return NamesOf(ints);
}

// Subscribes the same callback to each variable present at the time of the call. It receives
// neither the variable nor the value, so the listener has to read again what it depends on. The
// caller owns the returned subscriptions.
Engine::Subscriptions HintVariablesBehaviour::RegisterVariableChange(const std::function<void()>& onVariableChange) {
    Engine::Subscriptions subscriptions;
    for (auto& flag : bools)
        subscriptions.push_back(flag.OnValueChanged.Subscribe(onVariableChange));
    for (auto& counter : ints)
        subscriptions.push_back(counter.OnValueChanged.Subscribe(onVariableChange));
    return subscriptions;
}

void HintVariablesBehaviour::UpdateLevelData(LevelData& levelData, const IGuidRepository&) {
    levelData.SetByType(SaveKey, HintVariablesData{Snapshot(bools), Snapshot(ints)});
}

void HintVariablesBehaviour::LoadFromLevelData(const LevelData& levelData, const IGuidRepository&) {
    // With no entry in the save, the variables keep the values they already have.
    if (const auto* saved = levelData.FindByType<HintVariablesData>(SaveKey)) {
        Restore(bools, saved->bools);
        Restore(ints, saved->ints);
    }
}

HintVariableBool& HintVariablesBehaviour::AddVariableBool(Engine::Vector2 localMousePosition, const std::string& txt) {
    return AddTo(bools, localMousePosition, txt);
}

HintVariableInt& HintVariablesBehaviour::AddVariableInt(Engine::Vector2 localMousePosition, const std::string& txt) {
    return AddTo(ints, localMousePosition, txt);
}

// The returned reference points into the vector, so it holds until the next variable is added to
// the same list.
template <class T>
HintVariable<T>& HintVariablesBehaviour::AddTo(std::vector<HintVariable<T>>& list, Engine::Vector2 position,
                                               const std::string& name) {
    HintVariable<T> variable;
    // The number counts both lists together, so two flags and one counter make the next unnamed
    // variable "Variable3", whichever kind it is.
    variable.name = name.empty() ? fmt::format("Variable{}", bools.size() + ints.size()) : name;
    variable.guid = Engine::Guid::New().ToString();
    variable.position = position;
    return list.emplace_back(std::move(variable));
}

void HintVariablesBehaviour::CheckVariableNames(bool onlyErrors) const {
    // One set serves both lists, so a flag and a counter with the same name are duplicates too. A
    // name used three times is logged twice, since its first use passes. Unique names matter
    // because Restore takes the first saved entry that fits.
    std::set<std::string> seen;
    for (const auto& variables : {GetBoolNames(), GetIntNames()}) {
        for (const auto& [name, guid] : variables) {
            if (!seen.insert(name).second)
                Engine::Log::Error("Found Duplicate Variable Name in HintVariableBehaviour: <b>{}</b>", name);
        }
    }
    if (onlyErrors)
        Engine::Log::Info("Check Finished");
}

}
