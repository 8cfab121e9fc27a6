#pragma once

#include "Engine/Container/Hooks.h"
#include "Engine/Core/Handle.h"
#include "OstrelScript/ITransitionMonitor.h"

namespace OstrelScript::LevelSave {
class ILevelSaveAmbush;
}

namespace OstrelScript::SceneGuid {
class IGuidRepository;
}

namespace Porvan::LevelSave {

/// Follows the savers that are in the registry when the level starts, and folds their reports into one status.
class TransitionMonitor final : public ITransitionMonitor, public Engine::IInitializable, public Engine::IDisposable {
public:
    explicit TransitionMonitor(const OstrelScript::SceneGuid::IGuidRepository& guidRepository)
        : guidRepository(guidRepository) {}

    void Initialize() override;
    void Dispose() override { callbacks.clear(); }

    bool IsTransitioning() const override { return !transitioning.empty(); }
    /// Logs what keeps the level busy.
    void PrintTransitioning() const;

private:
    using Saver = OstrelScript::LevelSave::ILevelSaveAmbush;

    void OnStartTransition(Saver& saver);
    void OnEndTransition(Saver& saver);
    void OnInstantTransition();

    const OstrelScript::SceneGuid::IGuidRepository& guidRepository;
    std::vector<Engine::Handle<Saver>> transitioning;
    Engine::Subscriptions callbacks;
};

}
