#pragma once

#include "Engine/Services/IUrlOpener.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Scheduler;
}

namespace Platform {

/// Hands web addresses, and nothing else, to a program. No shell is involved.
class DesktopUrlOpener final : public Engine::Object, public Engine::IUrlOpener {
public:
    explicit DesktopUrlOpener(Engine::Scheduler& scheduler, std::string program = "xdg-open")
        : scheduler(scheduler), program(std::move(program)) {}

    void Open(const std::string& url) override { Launch(url); }

private:
    Engine::Task<> Launch(std::string url);

    Engine::Scheduler& scheduler;
    std::string program;
};

}
