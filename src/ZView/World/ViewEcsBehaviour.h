/*
 * Ties the view's systems to the life of a scene component. `Construct` stores the world and the
 * shared services and registers for initialisation, `PreInit` builds the system list, and each
 * update runs it.
 */
#pragma once

#include "Engine/Entities/SystemList.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/InitService.h"

namespace ZView {

struct SharedData;

/// Runs the view's systems once a frame.
class ViewEcsBehaviour final : public Engine::Component, public OstrelScript::IInit {
public:
    void Construct(Engine::EntityWorld& viewWorld, OstrelScript::Services::InitService& initService,
                   SharedData& shared);

    void PreInit() override;
    void Init() override {}

private:
    void OnUpdate() override;
    // Drops the systems before it clears the world that they work on.
    void OnDestroy() override;

    Engine::EntityWorld* world = nullptr;
    SharedData* sharedData = nullptr;
    // Empty before `PreInit` and after `OnDestroy`; an update then does nothing.
    std::optional<Engine::SystemList<SharedData>> systems;
};

}
