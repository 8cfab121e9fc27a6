/*
 * Collects the start, end and instant reports of the savers found at initialization in one list of
 * those still moving. The level is busy while that list has entries. A start can raise the busy
 * status, while an end and an instant transition share one path that prunes the list and may raise
 * the idle status.
 */
#include "Porvan/LevelSave/TransitionMonitor.h"

#include "Engine/Core/Log.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/SceneGuid/IGuidRepository.h"

namespace Porvan::LevelSave {

using Engine::Handle;

void TransitionMonitor::Initialize() {
    for (const auto& entry : guidRepository.Repository()) {
        // Registry entries that are not savers give null here and are skipped.
        auto* saver = dynamic_cast<Saver*>(entry.sceneObject.Get());
        if (!saver)
            continue;
        callbacks.push_back(saver->OnStartTransition.Subscribe([this](Saver& sender) { OnStartTransition(sender); }));
        callbacks.push_back(saver->OnEndTransition.Subscribe([this](Saver& sender) { OnEndTransition(sender); }));
        callbacks.push_back(saver->OnInstantTransition.Subscribe([this] { OnInstantTransition(); }));
    }
}

void TransitionMonitor::PrintTransitioning() const {
    for (const Handle<Saver>& saver : transitioning) {
        if (const Engine::Object* object = saver.AsObject())
            Engine::Log::Write(Engine::LogType::Log, object->DebugName(), object);
    }
}

void TransitionMonitor::OnStartTransition(Saver& saver) {
    // A repeated start must not add a second entry or raise the status again.
    if (std::ranges::find(transitioning, &saver, &Handle<Saver>::Get) != transitioning.end())
        return;
    transitioning.emplace_back(saver);
    // Later savers join a level already reported as busy.
    if (transitioning.size() == 1)
        TransitionStatusChanged.Raise(true);
}

void TransitionMonitor::OnEndTransition(Saver& saver) {
    std::erase(transitioning, Handle<Saver>(saver));
    OnInstantTransition();
}

void TransitionMonitor::OnInstantTransition() {
    // One that was destroyed on the move will never report its end, and would stop all saving.
    std::erase(transitioning, Handle<Saver>());
    // With nothing moving, an instant transition still raises false, so listeners can get false
    // without a preceding true.
    if (!IsTransitioning())
        TransitionStatusChanged.Raise(false);
}

}
