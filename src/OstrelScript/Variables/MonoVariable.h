/*
 * Declares a scene component holding one value that scripts read and write through `IVariable`,
 * with an event for changes and hooks for the level save. The template bodies are compiled
 * elsewhere for a fixed set of types, listed at the end.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/SceneGuid/IGuidObject.h"
#include "OstrelScript/Values/IValue.h"

namespace OstrelScript::Variables {

/// A value that scripts share. With a `$guid` it is saved with the level.
template <class T>
class MonoVariable : public Engine::Component,
                     public IVariable<T>,
                     public SceneGuid::IGuidObject,
                     public LevelSave::ILevelSave {
public:
    static void Describe(Engine::Type<MonoVariable>& type);
    void Construct();

    T Value() const override { return value; }
    void SetValue(const T& newValue) override;
    const std::string& VariableName() const override { return variableName; }
    // Does nothing, so a shared value keeps what was set, unlike `Variable`, which returns to its
    // original here.
    void UpdateValue() override {}
    std::string ToString() const { return variableName; }

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

    /// Raised by every set, but not by the default value or a loaded one.
    Engine::Event<T> OnValueChanged;

protected:
    std::string variableName;
    bool setDefaultValue = false;
    // Used only when `setDefaultValue` is on; otherwise the variable starts at the zero value
    // unless a save supplies one.
    T defaultValue = ZeroValue<T>();
    // Set once a saved value has been taken over, so that the default does not replace it.
    bool wasLoaded = false;

private:
    // Private, so subclasses change it through `SetValue` and listeners hear of it.
    T value = ZeroValue<T>();
};

// Keeps including files from instantiating these themselves; each line needs its counterpart in
// the source file.
extern template class MonoVariable<bool>;
extern template class MonoVariable<float>;
extern template class MonoVariable<int>;
extern template class MonoVariable<Engine::Quaternion>;
extern template class MonoVariable<Engine::Vector3>;

using MonoVariableBool = MonoVariable<bool>;
using MonoVariableFloat = MonoVariable<float>;
using MonoVariableInt = MonoVariable<int>;
using MonoVariableQt = MonoVariable<Engine::Quaternion>;
using MonoVariableV3 = MonoVariable<Engine::Vector3>;

}
