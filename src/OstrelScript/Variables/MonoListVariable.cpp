/*
 * Implements a list whose current value is the element under a cursor. Access by position goes
 * through `Checked`, which throws before the storage is touched. Editing the list leaves the
 * cursor's number alone, so after a removal it may stand on a different element or past the end.
 * List and cursor are saved and loaded together.
 */
#include "OstrelScript/Variables/MonoListVariable.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "OstrelScript/LevelSave/LevelData.h"

namespace OstrelScript::Variables {

template <class T>
void MonoListVariable<T>::Describe(Engine::Type<MonoListVariable>& type) {
    type.Field("variableName", &MonoListVariable::variableName).Field("data", &MonoListVariable::data);
}

template <class T>
void MonoListVariable<T>::SetValue(const T&) {
    throw Engine::Error("Cannot change value of MonoListVariable");
}

template <class T>
void MonoListVariable<T>::SetIndex(int newIndex) {
    index = newIndex;
    // `Value()` throws when the cursor is outside the list, so it is read only if someone listens.
    // With a listener, such a move throws after `index` has already changed.
    if (OnValueChanged.HasSubscribers())
        OnValueChanged.Raise(Value());
}

template <class T>
void MonoListVariable<T>::NextIndex() {
    // In a list of three, 1 goes to 2 and 2 goes to 0. A cursor past the end also returns to 0,
    // and in an empty list 0 stays 0.
    SetIndex(index >= Length() - 1 ? 0 : index + 1);
}

template <class T>
T MonoListVariable<T>::GetValue(int position) const {
    return data.begin()[Checked(position)];
}

template <class T>
void MonoListVariable<T>::SetValue(int position, const T& value) {
    data.begin()[Checked(position)] = value;
}

template <class T>
T MonoListVariable<T>::Pop() {
    // On an empty list this asks for position -1 and throws, so `pop_back` is never reached with
    // nothing to remove.
    const T last = GetValue(Length() - 1);
    data.pop_back();
    return last;
}

template <class T>
void MonoListVariable<T>::RemoveAt(int position) {
    data.erase(data.begin() + Checked(position));
}

template <class T>
void MonoListVariable<T>::RemoveValue(const T& value) {
    if (const auto found = std::find(data.begin(), data.end(), value); found != data.end())
        data.erase(found);
}

template <class T>
void MonoListVariable<T>::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) {
    levelData.SetByGuid(guids, *this, ListData<T>{data, index});
}

template <class T>
void MonoListVariable<T>::LoadFromLevelData(const LevelSave::LevelData& levelData,
                                            const SceneGuid::IGuidRepository& guids) {
    // Without a saved entry the list and cursor stay as they are. Loading assigns the cursor
    // directly, so `OnValueChanged` is not raised.
    if (const auto* saved = levelData.FindByGuid<ListData<T>>(guids, *this)) {
        Engine::Log::Info("MonoListVariable {}: Loading index {}", Name(), saved->index);
        index = saved->index;
        data = saved->data;
    }
}

template <class T>
std::ptrdiff_t MonoListVariable<T>::Checked(int position) const {
    // With three elements, 0 to 2 pass, while -1 and 3 throw; an empty list accepts no position.
    if (position < 0 || position >= Length())
        throw Engine::Error("{}: index {} is out of range (size {})", DebugName(), position, Length());
    return position;
}

// The member templates are defined in this file, so a further element type needs a line here and a
// matching `extern template` in the header.
template class MonoListVariable<bool>;
template class MonoListVariable<float>;
template class MonoListVariable<int>;
template class MonoListVariable<Engine::Quaternion>;
template class MonoListVariable<Engine::Vector3>;

}
