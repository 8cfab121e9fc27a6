/*
 * Logs a state's entry and exit, and splits the exit over frames: Exit stores a token and waits,
 * LateTick completes it, and Exit then waits for the next frame.
 */
#include "Porvan/GameState/BaseState.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Scheduler.h"
#include "OstrelScript/ZLog.h"

namespace ZSystem::GameState {

namespace ZLog = OstrelScript::ZLog;

void BaseState::Enter() {
    ReportEntering("");
}

Engine::Task<> BaseState::Exit() {
    ZLog::LogEvent((spelling == Spelling::Plain ? "State__Exiting__" : "State_Exiting_") + EventName());
    co_await exitToken.emplace().GetTask();
    co_await scheduler->NextFrame();
}

void BaseState::LateTick() {
    if (!exitToken)
        return;
    Engine::Log::Info("{}",
                      spelling == Spelling::Plain ? "BaseState_using_exit token" : "BaseState:: using exit token");
    // Emptied before SetResult, so an Exit begun from within that call can store a new token.
    std::exchange(exitToken, std::nullopt)->SetResult();
}

void BaseState::ReportEntering(const std::string& suffix) const {
    ZLog::LogEvent("State_Entering_" + EventName() + suffix);
}

std::string BaseState::EventName() const {
    // typeid of the object gives the derived state, not BaseState.
    std::string name = StateName(typeid(*this));
    if (spelling == Spelling::Underscored)
        std::ranges::replace(name, '.', '_');
    return name;
}

}
