#include "ZView/Reporting/ReportSystems.h"

#include "Engine/Core/Error.h"
#include "OstrelScript/Services/GameStatus.h"
#include "ZView/Reporting/ViewTransitionReporter.h"
#include "ZView/World/ViewStack.h"

namespace ZView {

namespace {

void Pass(const TransitionInfo& report, ViewTransitionReporter& reporter) {
    const bool isStart = report.IsStart();
    switch (report.transitionType) {
    case ViewTransition::CloseupEnter:
    case ViewTransition::CloseupExit:
    case ViewTransition::CloseupZoomEnter:
    case ViewTransition::CloseupZoomExit:
        return reporter.ReportTransition(TransitionType::CloseupTransition, isStart);
    // An inspection is one transition from the start of its way in to the end of its way out.
    case ViewTransition::InspectEnter:
        if (isStart)
            reporter.StartTransition(TransitionType::Inspect);
        return;
    case ViewTransition::InspectExit:
        if (!isStart)
            reporter.EndTransition(TransitionType::Inspect);
        return;
    case ViewTransition::Rotation:
        reporter.ReportTransition(TransitionType::Rotation, isStart);
        // A swipe turns a drag into a rotation without finishing the drag.
        if (!isStart)
            reporter.EndTransition(TransitionType::RotateManual);
        return;
    case ViewTransition::MoveRoom:
        return reporter.ReportTransition(TransitionType::RoomTransition, isStart);
    case ViewTransition::RotationManual:
        return reporter.ReportTransition(TransitionType::RotateManual, isStart);
    case ViewTransition::None:
    case ViewTransition::InspectZoomEnter:
    case ViewTransition::InspectZoomExit:
    case ViewTransition::ItemRotation:
    case ViewTransition::Item3dZoom:
        return;
    }
    throw Engine::Error("transitionType: {} is out of range", static_cast<int>(report.transitionType));
}

}

void ViewTransitionReportSystem::Run() {
    for (const Entity entity : reports) {
        // Also forgets what began earlier in this run, after the normalisation itself had cleared the flags.
        if (world.Has<NormalizedTag>(entity))
            shared.viewTransitionReporter.ReportTransition(TransitionType::Normalize, false);
        Pass(world.Get<TransitionInfo>(entity), shared.viewTransitionReporter);
    }
}

void GameStatusUpdateSystem::Run() {
    auto& status = shared.gameStatus;
    for (const Entity entity : reports) {
        const auto& report = world.Get<TransitionInfo>(entity);
        if (!report.IsFinish())
            continue;
        SetStatusLevel(status, {report.toViewId, report.toLevel});
        if (report.transitionType == ViewTransition::Rotation)
            status.SetRotationFinished(report.rotatedToView);
    }
    // Set views, room moves and normalisations change the index without a rotation.
    if (Exists(atRest))
        status.currentView = RotationOf(world, atRest.First());
}

void SetStatusLevel(OstrelScript::Services::GameStatus& status, const Level& level) {
    status.isInCloseup = level.level != CloseupLevel::NoCloseup;
    status.currentLevel = level.level;
    status.viewId = level.viewId;
}

}
