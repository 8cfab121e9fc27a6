#pragma once

#include "Engine/Core/Handle.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

using HandlerArgument = std::variant<std::monostate, bool, int, float, std::string>;

/// A call named in data: `{ "target": { "$ref": "menu" }, "method": "Open", "argument": 2 }`. The method is one that
/// the target's class lists with `Type::Method`. A scene object offers "SetActive" and the methods of its components.
struct Handler {
    Handle<Object> target;
    std::function<void(void* target, const HandlerArgument& argument)> call;
    /// When given, it replaces the value that the event passes.
    HandlerArgument argument;
};

/// The stored field of an event such as a button's click: one handler or a list of them.
struct Handlers {
    /// Calls each in order; those whose target is gone are skipped.
    void Invoke(const HandlerArgument& value = {}) const;

    std::vector<Handler> list;
};

}
