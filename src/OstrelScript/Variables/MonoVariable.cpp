/*
 * Implements a shared value that starts at zero, at a default or at what the level save holds. A
 * loaded value wins in either order: loaded first, it makes `Construct` skip the default; loaded
 * later, it overwrites it. Both write the member directly, whereas `SetValue` also raises the
 * event.
 */
#include "OstrelScript/Variables/MonoVariable.h"

#include "Engine/Core/Log.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Values/Text.h"

namespace OstrelScript::Variables {

template <class T>
void MonoVariable<T>::Describe(Engine::Type<MonoVariable>& type) {
    type.Field("variableName", &MonoVariable::variableName)
        .Field("setDefaultValue", &MonoVariable::setDefaultValue)
        .Field("defaultValue", &MonoVariable::defaultValue);
}

template <class T>
void MonoVariable<T>::Construct() {
    if (!setDefaultValue || wasLoaded)
        return;
    Engine::Log::Info("MonoVariable {}: Setting default value {}", Name(), ToText(defaultValue));
    value = defaultValue;
}

template <class T>
void MonoVariable<T>::SetValue(const T& newValue) {
    // Stored before the event is raised, so a listener that reads `Value()` sees the new value.
    // Setting an equal value raises the event as well.
    value = newValue;
    OnValueChanged.Raise(value);
}

template <class T>
void MonoVariable<T>::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) {
    levelData.SetByGuid(guids, *this, value);
}

template <class T>
void MonoVariable<T>::LoadFromLevelData(const LevelSave::LevelData& levelData,
                                        const SceneGuid::IGuidRepository& guids) {
    // When nothing is saved under this object's guid, the value stays and `wasLoaded` remains
    // false, so the default still applies.
    if (const T* saved = levelData.FindByGuid<T>(guids, *this)) {
        Engine::Log::Info("MonoVariable {}: Loading value {}", Name(), ToText(*saved));
        wasLoaded = true;
        value = *saved;
    }
}

template class MonoVariable<bool>;
template class MonoVariable<float>;
template class MonoVariable<int>;
template class MonoVariable<Engine::Quaternion>;
template class MonoVariable<Engine::Vector3>;

}
