#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/SceneGuid/IGuidObject.h"
#include "OstrelScript/Values/IValue.h"

namespace OstrelScript::Variables {

/// None of these moves the list's cursor or raises its event. A position outside the list is an error.
template <class T>
class IMonolist {
public:
    virtual ~IMonolist() = default;

    virtual void Push(const T& value) = 0;
    virtual void RemoveAt(int position) = 0;
    /// Removes the first equal element, if any.
    virtual void RemoveValue(const T& value) = 0;
    virtual T Pop() = 0;
    virtual void SetValue(int position, const T& value) = 0;
    virtual void Clear() = 0;
    virtual void SetList(std::vector<T> list) = 0;
    virtual int Length() const = 0;
};

class IMonoListIndex {
public:
    virtual ~IMonoListIndex() = default;

    /// The cursor may leave the list; reading through it is then an error.
    virtual void SetIndex(int newIndex) = 0;
    /// Wraps around.
    virtual void NextIndex() = 0;
    virtual bool IsEmpty() const = 0;
};

template <class T>
struct ListData {
    static void Describe(Engine::Type<ListData>& type) {
        type.Field("data", &ListData::data).Field("index", &ListData::index);
    }

    std::vector<T> data;
    int index = 0;
};

/// A list with a cursor; its value is the element under the cursor. With a `$guid` it is saved with the level.
template <class T>
class MonoListVariable final : public Engine::Component,
                               public IVariable<T>,
                               public IMonolist<T>,
                               public IMonoListIndex,
                               public SceneGuid::IGuidObject,
                               public LevelSave::ILevelSave {
public:
    static void Describe(Engine::Type<MonoListVariable>& type);

    T Value() const override { return GetValue(index); }
    /// Always an error.
    void SetValue(const T& value) override;
    const std::string& VariableName() const override { return variableName; }
    void UpdateValue() override {}
    std::string ToString() const { return variableName; }

    void SetIndex(int newIndex) override;
    void NextIndex() override;
    bool IsEmpty() const override { return data.empty(); }

    T GetValue(int position) const;
    void SetValue(int position, const T& value) override;
    void Push(const T& value) override { data.push_back(value); }
    T Pop() override;
    void RemoveAt(int position) override;
    void RemoveValue(const T& value) override;
    void Clear() override { data.clear(); }
    void SetList(std::vector<T> list) override { data = std::move(list); }
    int Length() const override { return static_cast<int>(data.size()); }

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

    std::vector<T> data;
    /// Raised when the cursor is moved, with the element under it.
    Engine::Event<T> OnValueChanged;

private:
    std::ptrdiff_t Checked(int position) const;

    std::string variableName;
    int index = 0;
};

extern template class MonoListVariable<bool>;
extern template class MonoListVariable<float>;
extern template class MonoListVariable<int>;
extern template class MonoListVariable<Engine::Quaternion>;
extern template class MonoListVariable<Engine::Vector3>;

using MonoListVariableBool = MonoListVariable<bool>;
using MonoListVariableFloat = MonoListVariable<float>;
using MonoListVariableInt = MonoListVariable<int>;
using MonoListVariableQt = MonoListVariable<Engine::Quaternion>;
using MonoListVariableV3 = MonoListVariable<Engine::Vector3>;

}
