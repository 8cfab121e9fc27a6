/*
 * Starts a program with a web address as its sole argument and waits for its end without blocking,
 * logging what goes wrong.
 */
#include "Platform/Services/DesktopUrlOpener.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Scheduler.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

Engine::Task<> DesktopUrlOpener::Launch(std::string url) {
    const auto warn = [&](std::string_view reason) { Engine::Log::Warning("Cannot open \"{}\": {}", url, reason); };
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        co_return warn("it is not a web address");

    // The address is one element of argv, so nothing in it is split or expanded.
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ))
        co_return warn(program + ": " + std::generic_category().message(error));

    int status = 0;
    // With WNOHANG, 0 means that the child still runs. Waiting for its end also reaps it, so no
    // zombie stays behind.
    co_await scheduler.Until([&] { return waitpid(child, &status, WNOHANG) != 0; });
    if (status != 0)
        warn(program + " failed");
}

}
