/*
 * Declares the two services that put remarks and choices on screen, behind the interfaces
 * `IFloatingText` and `IFloatingChoice`. Each registers itself for initialisation when constructed
 * and makes its bubble in `Init`. Since a service has a single bubble, a further `Show` takes it
 * over from whatever it was showing.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "OstrelScript/IFloatingChoice.h"
#include "OstrelScript/IFloatingText.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/Services/InitService.h"

namespace Engine {
class Localization;
class Scene;
}

namespace OstrelScript::CameraView {
class CameraSelector;
}

namespace OstrelScript::Text {

class FloatingChoiceAnimated;
class IFloatingTextUI;
struct TextSettings;

/// Owns the level's one remark bubble.
class FloatingTextService final : public IFloatingText, public IInit {
public:
    // Hands `*this` to the init service, so the object must stay at its address until `Init` has
    // run.
    FloatingTextService(Services::InitService& initService, const CameraView::CameraSelector& cameraSelector,
                        const TextSettings& settings, Engine::Scene& scene, Engine::Localization& localization);
    void Init() override;

    /// In seconds.
    float CalculateDuration(const std::string& text) const;
    // A remark that is still showing is replaced, and the time starts anew for the new one.
    void Show(const Engine::LocalizedString& term, Engine::Transform* target) override;

private:
    // This and the next three are plain references, so what they refer to must outlive the
    // service.
    const CameraView::CameraSelector& cameraSelector;
    const TextSettings& settings;
    Engine::Scene& scene;
    Engine::Localization& localization;
    Engine::Handle<IFloatingTextUI> floatingTextUI;
};

/// Owns the level's one choice bubble. A save could not bring the bubble back, so it holds snapshots back while it
/// shows, whichever wait the script uses.
class FloatingChoiceService final : public Engine::Object,
                                    public IFloatingChoice,
                                    public IInit,
                                    public LevelSave::ILevelSaveAmbush {
public:
    FloatingChoiceService(Services::InitService& initService, const CameraView::CameraSelector& cameraSelector,
                          const TextSettings& settings, Engine::Scene& scene, SceneGuid::IGuidRepository& guids);
    void Init() override;

    // Raises `OnStartTransition` once the bubble shows; `OnEndTransition` follows when it is
    // hidden.
    void Show(Engine::Transform* target, Triggers::FloatingChoiceTrigger& choiceTrigger) override;

    // Both stay empty because the bubble has no state to store; the service takes part in saving
    // only to delay it.
    void UpdateLevelData(LevelSave::LevelData&, const SceneGuid::IGuidRepository&) override {}
    void LoadFromLevelData(const LevelSave::LevelData&, const SceneGuid::IGuidRepository&) override {}

private:
    const CameraView::CameraSelector& cameraSelector;
    const TextSettings& settings;
    Engine::Scene& scene;
    Engine::Handle<FloatingChoiceAnimated> floatingUI;
    // Passes the bubble's `OnHidden` on as `OnEndTransition`. The handler captures `this`, so the
    // subscription is kept with the service.
    Engine::Subscription hidden;
};

}
