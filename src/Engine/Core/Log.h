#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

class Object;

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogMessage {
    LogType type;
    std::string_view text;
    /// The name of the object that the message is about, or empty.
    std::string_view context;
};

/// Hears every message while it lives, on the thread that logged it, one message at a time.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogMessage&)> hear);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

    const std::function<void(const LogMessage&)> hear;
};

/// The log. Any thread may write to it.
namespace Log {

void Write(LogType type, std::string_view text, const Object* context = nullptr);
void Exception(const std::exception& exception, const Object* context = nullptr);

/// Whether messages also go to standard error, as they do at first.
void SetEcho(bool echo);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(const Object& context, fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)), &context);
}

}

/// Runs a callback; an exception that leaves it is logged against `context`. Returns whether it ran to its end.
template <class Callback>
bool Guarded(const Object* context, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception, context);
        return false;
    }
}

}
