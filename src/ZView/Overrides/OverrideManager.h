/*
 * Declares the front end for taking controls away and giving them back in a nested way. Each
 * request becomes a numbered signal, and the back button can also be overridden alone, without
 * touching the inventory or the input.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Overrides/IOverridesManager.h"
#include "OstrelScript/Services/InitService.h"
#include "ZView/Overrides/OverrideComponents.h"
#include "ZView/Save/Saving.h"

namespace ZView {

// Holds full statuses including their lists, so the nesting is saved and not only what is in
// effect.
struct OverrideSaveData {
    OverriderStatusData inventory;
    OverriderStatusData input;
    OverriderStatusData backButton;

    static void Describe(Engine::Type<OverrideSaveData>& type);
};

/// Takes the inventory bar, the touch input and the back arrow from the player for a while, and saves that.
class OverrideManager final : public Engine::Component,
                              public OstrelScript::Overrides::IOverridesManager,
                              public OstrelScript::IInit,
                              public ILevelSave {
public:
    void Construct(OstrelScript::Services::InitService& initService, Engine::EntityWorld& viewWorld,
                   IGuidRepository& guids);

    void PreInit() override;
    void Init() override {}

    void Push(const OstrelScript::Overrides::OverridesData& overridesData) override;
    void Pop() override;
    void PushBackButton(bool isInteractable) override { PushBackButtonOverride(isInteractable); }
    void PopBackButton() override { PopBackButtonOverride(); }

    // The back button stays enabled here and only its interactivity varies, whereas Push can
    // disable it. Each call needs its own PopBackButtonOverride.
    void PushBackButtonOverride(bool isInteractable) { RequestPush(SubSystem::BackButton, true, isInteractable); }
    void PopBackButtonOverride() { RequestPop(SubSystem::BackButton); }

    void UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) override;

private:
    void RequestPush(SubSystem subSystem, bool isEnabled, bool isInteractable);
    void RequestPop(SubSystem subSystem);
    void Restore(Entity entity, const OverriderStatusData& saved);

    Engine::EntityWorld* world = nullptr;
    // The three status entities are set in PreInit and stay the same through loading, which
    // overwrites their components.
    Entity entInv;
    Entity entBack;
    Entity entInput;
    // Number of the next request; it only grows and is not saved.
    std::uint64_t requestCount = 0;
};

}
