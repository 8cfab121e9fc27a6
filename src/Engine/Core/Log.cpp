/*
 * Sends each message to standard error and then to the registered listeners, under one lock.
 * `LogListener` objects enter and remove themselves, and `Write` is the path that `Exception` and
 * the formatting helpers also take.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Object.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Output {
    // Recursive, because a listener runs with the lock held and may itself log, or add a listener.
    std::recursive_mutex mutex;
    std::vector<const LogListener*> listeners;
    bool echo = true;
    bool insideListener = false;
};

Output& GetOutput() {
    // Built on first use, so it is ready even for a listener or message from the set-up of static
    // objects.
    static Output output;
    return output;
}

void Echo(const LogMessage& message) {
    // Indexed by `LogType`, so the order must follow that enum; plain messages have no prefix.
    constexpr std::array prefixes{"error: ", "assert: ", "warning: ", "", "exception: "};
    const std::string line = fmt::format("{}{}{}{}\n", prefixes.at(static_cast<std::size_t>(message.type)),
                                         message.context, message.context.empty() ? "" : ": ", message.text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}

LogListener::LogListener(std::function<void(const LogMessage&)> hear) : hear(std::move(hear)) {
    const std::lock_guard lock(GetOutput().mutex);
    GetOutput().listeners.push_back(this);
}

LogListener::~LogListener() {
    const std::lock_guard lock(GetOutput().mutex);
    std::erase(GetOutput().listeners, this);
}

void Log::Write(LogType type, std::string_view text, const Object* context) {
    const std::string name = context ? context->DebugName() : std::string();
    // The message only views the text and the name, so a listener that keeps them after the call
    // must copy them.
    const LogMessage message{type, text, name};

    Output& output = GetOutput();
    const std::lock_guard lock(output.mutex);
    if (output.echo)
        Echo(message);
    // A listener that logs would otherwise hear itself for ever.
    if (std::exchange(output.insideListener, true))
        return;
    // By index, since a listener may add others, which can move the vector's storage. If one
    // throws, the nested message is echoed but not heard, and the next listener still gets its
    // turn.
    for (std::size_t i = 0; i < output.listeners.size(); ++i)
        Guarded(nullptr, [&] { output.listeners[i]->hear(message); });
    output.insideListener = false;
}

void Log::Exception(const std::exception& exception, const Object* context) {
    Write(LogType::Exception, exception.what(), context);
}

void Log::SetEcho(bool echo) {
    const std::lock_guard lock(GetOutput().mutex);
    GetOutput().echo = echo;
}

}
