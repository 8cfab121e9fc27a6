#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Instructions/Hints/IHintVariablesManager.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/SceneGuid/IGuidObject.h"

namespace Porvan::Hints {

using OstrelScript::Instructions::Hints::IHintVariablesManager;
using OstrelScript::Instructions::Hints::VariableData;

/// A hint, a variable or a math node.
struct GraphElement {
    /// What edges and scripts know it by: any text that is unique among a level's hints.
    std::string guid;
    /// Where an authoring tool draws it.
    Engine::Vector2 position{};
};

/// The first element with that GUID, or null.
template <class List>
auto* FindElement(List& elements, std::string_view guid) {
    const auto found = std::ranges::find(elements, guid, &GraphElement::guid);
    return found == elements.end() ? nullptr : &*found;
}

template <class T>
class HintVariable : public GraphElement {
public:
    static void Describe(Engine::Type<HintVariable>& type);
    /// A variable whose name is also its GUID.
    static HintVariable FromText(std::string_view text);
    void OnLoaded();

    T Value() const { return value; }
    void SetValue(T newValue) {
        if (std::exchange(value, newValue) != newValue)
            OnValueChanged.Raise();
    }
    VariableData GetVariableData() const { return {name, guid}; }

    /// What saves know it by.
    std::string name;
    Engine::Event<> OnValueChanged;

private:
    T value{};
};

using HintVariableBool = HintVariable<bool>;
using HintVariableInt = HintVariable<int>;

template <class T>
struct HintVariableData {
    std::string name;
    T data{};

    static void Describe(Engine::Type<HintVariableData>& type);
};

/// The variables' entry in the level save.
struct HintVariablesData {
    std::vector<HintVariableData<bool>> bools;
    std::vector<HintVariableData<int>> ints;

    static void Describe(Engine::Type<HintVariablesData>& type);
};

/// All of a level's hint variables. Using one that is not there logs an error, and reads as false.
class HintVariablesBehaviour final : public Engine::Component,
                                     public IHintVariablesManager,
                                     public OstrelScript::LevelSave::ILevelSave,
                                     public OstrelScript::SceneGuid::IGuidObject {
public:
    using LevelData = OstrelScript::LevelSave::LevelData;
    using IGuidRepository = OstrelScript::SceneGuid::IGuidRepository;

    static void Describe(Engine::Type<HintVariablesBehaviour>& type);
    void Construct(IGuidRepository& guidRepository);

    void SetBool(const std::string& guid, bool value) override;
    void SetInt(const std::string& guid, int value) override;
    void SumInt(const std::string& guid, int addend) override;
    bool GetBoolValue(const std::string& guid) const override;
    std::string NameByGuid(const std::string& guid) const override;
    std::vector<VariableData> GetBoolNames() const override;
    std::vector<VariableData> GetIntNames() const override;
    Engine::Subscriptions RegisterVariableChange(const std::function<void()>& onVariableChange) override;

    HintVariableBool* GetBoolVariable(std::string_view guid) { return FindElement(bools, guid); }
    HintVariableInt* GetIntVariable(std::string_view guid) { return FindElement(ints, guid); }

    void UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) override;

    // For authoring: whoever has already registered for changes does not hear of a new variable.
    HintVariableBool& AddVariableBool(Engine::Vector2 localMousePosition, const std::string& txt);
    HintVariableInt& AddVariableInt(Engine::Vector2 localMousePosition, const std::string& txt);
    HintVariableBool& AddBoolVariable() { return AddVariableBool({}, {}); }
    HintVariableInt& AddIntVariable() { return AddVariableInt({}, {}); }
    /// Logs each name that is used twice, and with `onlyErrors` that it has finished.
    void CheckVariableNames(bool onlyErrors = true) const;

    std::vector<HintVariableBool> bools;
    std::vector<HintVariableInt> ints;

private:
    template <class T>
    HintVariable<T>& AddTo(std::vector<HintVariable<T>>& list, Engine::Vector2 position, const std::string& name);
};

}
