/*
 * Runs the start-up services in the order of the list, waiting for each to finish, fail or time
 * out, and then changes the game state to the tutorial level or the menu. A failure or time-out is
 * logged and the next service still gets its turn. While a short pause runs, the assets of the
 * coming scene are already being loaded.
 */
#include "Porvan/Init/GameInit.h"

#include "Engine/Assets/AssetPrefetch.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Container/Container.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/Services/IProgressManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/GameState/SceneLoader.h"
#include "Porvan/GameState/States.h"
#include "Porvan/Init/IStartupService.h"

namespace Porvan::Init {

using namespace Engine;
using namespace ZSystem::GameState;
using OstrelScript::LogSys;
namespace ZLog = OstrelScript::ZLog;

namespace {

constexpr float SecondsAfterServices = 0.5f;

}

void TimeOutDecorator::Init() {
    startTime = time.Now();
    service.Init();
}

// A service that has finished or failed reports that even after its time is up; only NotReady
// turns into Timeout. With a limit of 5, a service still not ready after 5.1 seconds gives
// Timeout.
StartupState TimeOutDecorator::IsReady() const {
    const StartupState state = service.IsReady();
    return state == StartupState::NotReady && time.Now() - startTime > timeOut ? StartupState::Timeout : state;
}

void GameInit::Describe(Type<GameInit>& type) {
    type.Field("tutorial", &GameInit::tutorial).Field("services", &GameInit::services);
}

void GameInit::Construct(IGameStateMachine& machine, OstrelScript::Services::IProgressManager& progress) {
    stateMachine = &machine;
    progressManager = &progress;
}

bool GameInit::IsFirstTime() const {
    return progressManager->TopFinishedLevelIndex() == 0 && !progressManager->HasCompletedTutorial();
}

void GameInit::LoadLevel() {
    if (IsFirstTime())
        stateMachine->ChangeState<LoadLevelState>({tutorial->sceneName, false});
    else
        stateMachine->ChangeState<LoadMenuState>();
}

Routine GameInit::Process() {
    for (const Handle<SceneObject>& object : services)
        co_await Run(object);
    // This is started without being awaited, so LoadLevel follows after the pause whether or not
    // the prefetch has finished.
    StartRoutine(Prefetch(IsFirstTime() ? tutorial->sceneName : SceneLoader::MenuSceneName));
    co_await WaitSeconds{SecondsAfterServices};
    LoadLevel();
}

// The name is taken by value because the routine runs on after the call that starts it, and its
// frame must own the string.
Routine GameInit::Prefetch(std::string scene) {
    // A little each frame, so that the splash stays smooth.
    constexpr std::chrono::milliseconds TimeAFrame{5};
    AssetPrefetch prefetch(GetScene().Scope().Resolve<Assets>(), "scenes/" + scene + ".json");
    while (prefetch.Step(TimeAFrame))
        co_await NextFrame{};
}

Routine GameInit::Run(Handle<SceneObject> object) {
    auto* service = object->GetComponent<IStartupService>();
    if (!service)
        throw Error("Service must implement IStartupService on GO {}", object->Name());
    const std::string name = TypeName(typeid(*service));

    TimeOutDecorator limited(*service, GetTime());
    // With a limit of 0 or less the service is polled directly, so the wait has no end of its own.
    IStartupService& awaited = service->TimeOut() > 0 ? limited : *service;
    ZLog::Log(LogSys::Init, fmt::format("Service <{}> init", name));
    awaited.Init();
    // At least one frame passes between Init and the first look at the state, even for a service
    // that is ready at once.
    do
        co_await NextFrame{};
    while (awaited.IsReady() == StartupState::NotReady);

    const auto report = [&](std::string_view outcome) {
        ZLog::Log(LogSys::Init, fmt::format("Service <{}> {} @{}", name, outcome, object->Name()));
    };
    switch (awaited.IsReady()) {
    case StartupState::Timeout:
        report("timed out");
        ZLog::LogEvent("ServiceTimeout", "service", name);
        break;
    case StartupState::Fail:
        report("fail");
        ZLog::LogEvent("ServiceFail", "service", name);
        break;
    default:
        report("is ready");
    }
}

}
