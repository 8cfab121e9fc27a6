/*
 * Finds the current user's folders: an absolute path in the XDG variable wins, then a fixed place
 * below HOME, and with neither it throws. With XDG_DATA_HOME unset and HOME at /home/a, `player`
 * becomes /home/a/.local/share/fernway/player.
 */
#include "Engine/Files/Folders.h"

#include "Engine/Core/Error.h"

#include <cstdlib>

namespace Engine {

namespace {

/// Empty and relative values do not count.
const char* AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // The null check must come first; an empty value then fails on its terminating zero.
    return value && value[0] == '/' ? value : nullptr;
}

std::string GameFolder(const char* variable, std::string_view belowHome) {
    if (const char* base = AbsolutePathIn(variable))
        return fmt::format("{}/fernway", base);
    if (const char* home = AbsolutePathIn("HOME"))
        return fmt::format("{}/{}/fernway", home, belowHome);
    throw Error("There is nowhere to save: set HOME or {}", variable);
}

}

Folders Folders::ForUser(std::string content) {
    const std::string data = GameFolder("XDG_DATA_HOME", ".local/share");
    return {.content = std::move(content),
            .player = data + "/player",
            .keys = data + "/keys",
            .services = data + "/services",
            .config = GameFolder("XDG_CONFIG_HOME", ".config"),
            .cache = GameFolder("XDG_CACHE_HOME", ".cache")};
}

}
