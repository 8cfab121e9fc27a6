/*
 * Keeps a handle to the GUID repository registered last; a later registration replaces it, and
 * before the first one the result is null.
 */
#pragma once

#include "OstrelScript/SceneGuid/IGuidRepository.h"

namespace ZSystem::GameState {

class GuidResolver final : public OstrelScript::SceneGuid::IGuidResolver {
public:
    OstrelScript::SceneGuid::IGuidRepository* GuidRepository() const override { return guidRepository.Get(); }
    void Register(OstrelScript::SceneGuid::IGuidRepository& guids) override { guidRepository = guids; }

private:
    Engine::Handle<OstrelScript::SceneGuid::IGuidRepository> guidRepository;
};

}
