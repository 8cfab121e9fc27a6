#pragma once

#include "Engine/Scene/Component.h"
#include "Porvan/Init/IStartupService.h"

namespace Porvan::Init {

/// A start-up service in the boot scene that sets its own state.
class StartupBehaviour : public Engine::Component, public IStartupService {
public:
    StartupState IsReady() const override { return state; }
    int TimeOut() const final { return timeOut; }

protected:
    static constexpr int NoTimeOut = -1;

    explicit StartupBehaviour(int timeOutSeconds) : timeOut(timeOutSeconds) {}

    StartupState state = StartupState::NotReady;

private:
    int timeOut;
};

}
