#pragma once

#include "Engine/Animation/ClipTransition.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/CameraView/Placement.h"
#include "OstrelScript/Endpoint/IEndpoint.h"
#include "OstrelScript/SceneGuid/IGuidObject.h"
#include "OstrelScript/Values/StateList.h"

namespace OstrelScript::Endpoint {

/// An endpoint has no current state: going to one writes that state's value. With a `$guid` its value is saved with
/// the level, and loading sets it again.
template <class T>
class BaseEndpoint : public Engine::Component, public IEndpoint<T>, public SceneGuid::IGuidObject {
public:
    static void Describe(Engine::Type<BaseEndpoint>& type);

    std::string EndpointName() const final;
    std::vector<std::string> StateNames() const final;
    std::vector<StateReference<T>> GetStateReferenceList() final;
    StateReference<T> GetStateReference(std::string_view state) final;
    T GetStateValue(std::string_view state) const final;
    bool HasState(std::string_view state) const final;

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

    bool doNotSave = false;
    StateList<T> stateList;

protected:
    explicit BaseEndpoint(StateNameConvention nameConvention = usualNameConvention<T>);

    /// Fills a link that the author left empty from the endpoint's own object.
    template <class Driven>
    void DefaultToOwn(Engine::Handle<Driven>& link) const {
        if (!link)
            link = GetComponent<Driven>();
    }

private:
    virtual void LoadValue(const T& saved) { this->SetValue(saved); }
};

extern template class BaseEndpoint<bool>;
extern template class BaseEndpoint<int>;
extern template class BaseEndpoint<float>;
extern template class BaseEndpoint<std::string>;
extern template class BaseEndpoint<Engine::Vector3>;
extern template class BaseEndpoint<Engine::Quaternion>;
extern template class BaseEndpoint<Engine::Color>;
extern template class BaseEndpoint<Engine::ClipTransition>;
extern template class BaseEndpoint<Placement>;

}
