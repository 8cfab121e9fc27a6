/*
 * Gives endpoints of every value type their named states and their saving and loading. State
 * queries go to stateList, while level data is stored and found by the endpoint's GUID. The
 * template bodies are defined here, so the value types in use are instantiated at the end.
 */
#include "OstrelScript/Endpoint/BaseEndpoint.h"

#include "OstrelScript/LevelSave/LevelData.h"

namespace OstrelScript::Endpoint {

template <class T>
BaseEndpoint<T>::BaseEndpoint(StateNameConvention nameConvention) : stateList(nameConvention) {}

template <class T>
void BaseEndpoint<T>::Describe(Engine::Type<BaseEndpoint>& type) {
    type.Field("doNotSave", &BaseEndpoint::doNotSave).Field("StateList", &BaseEndpoint::stateList);
}

template <class T>
std::string BaseEndpoint<T>::EndpointName() const {
    return GetLifetime()->alive ? Name() : "NOT_SET";
}

template <class T>
std::vector<std::string> BaseEndpoint<T>::StateNames() const {
    std::vector<std::string> names;
    for (const StateItem<T>& item : stateList.States())
        names.push_back(item.state);
    return names;
}

template <class T>
std::vector<StateReference<T>> BaseEndpoint<T>::GetStateReferenceList() {
    // One reference per state, in list order, each bound to this endpoint.
    std::vector<StateReference<T>> references;
    for (const StateItem<T>& item : stateList.States())
        references.push_back({item.state, this});
    return references;
}

template <class T>
StateReference<T> BaseEndpoint<T>::GetStateReference(std::string_view state) {
    // An unknown state gives an empty reference instead of one that names a missing state.
    return HasState(state) ? StateReference<T>{std::string(state), this} : StateReference<T>();
}

template <class T>
T BaseEndpoint<T>::GetStateValue(std::string_view state) const {
    return stateList.GetStateValue(state);
}

template <class T>
bool BaseEndpoint<T>::HasState(std::string_view state) const {
    return stateList.HasState(state);
}

template <class T>
void BaseEndpoint<T>::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) {
    // Value() is the derived class's, so what gets stored is the live value, not a state name.
    if (!doNotSave)
        levelData.SetByGuid(guids, *this, this->Value());
}

template <class T>
void BaseEndpoint<T>::LoadFromLevelData(const LevelSave::LevelData& levelData,
                                        const SceneGuid::IGuidRepository& guids) {
    // With doNotSave set, or nothing stored for this GUID, the endpoint keeps its present value.
    // LoadValue is used so that a derived class can refuse a saved value, as EndpointAnimation
    // does.
    if (const T* saved = doNotSave ? nullptr : levelData.FindByGuid<T>(guids, *this))
        LoadValue(*saved);
}

// An endpoint with a new value type needs its line here, or linking fails.
template class BaseEndpoint<bool>;
template class BaseEndpoint<int>;
template class BaseEndpoint<float>;
template class BaseEndpoint<std::string>;
template class BaseEndpoint<Engine::Vector3>;
template class BaseEndpoint<Engine::Quaternion>;
template class BaseEndpoint<Engine::Color>;
template class BaseEndpoint<Engine::ClipTransition>;
template class BaseEndpoint<Placement>;

}
