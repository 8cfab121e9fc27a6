/*
 * Describes the computer to the engine from what uname, the environment and a few system text
 * files say. A missing file or variable falls back to a plainer value, so the description is still
 * filled in. Variables are read through a function that the caller may supply; the overload
 * without arguments passes one that wraps getenv.
 */
#include "Platform/Services/DesktopDevice.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sys/utsname.h>

namespace Platform {

namespace {

/// What follows `label` and its separator on the first line that begins with it.
std::string ReadValue(const char* path, std::string_view label, std::string fallback) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // The search begins behind the label, so PRETTY_NAME="Some OS" gives Some OS. An empty
        // label fits the first line that holds more than separators.
        const std::size_t start = line.find_first_not_of(" \t:=\"", label.size());
        if (line.starts_with(label) && start != line.npos)
            return line.substr(start, line.find_last_not_of(" \"") + 1 - start);
    }
    // Also reached when the file cannot be opened, as the first getline then fails.
    return fallback;
}

std::string UserLocale(const Environment& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string value = environment(variable); !value.empty())
            return value;
    }
    return "C";
}

// Cuts pt_BR.UTF-8 at the first of the three marks to pt, which gives Portuguese; a locale without
// such a mark is looked up whole.
std::string LanguageOf(std::string_view locale) {
    static const std::map<std::string_view, const char*> names{
        {"C", "English"}, {"POSIX", "English"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"cs", "Czech"},
        {"de", "German"}, {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"fr", "French"},
        {"hi", "Hindi"},  {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},
        {"nl", "Dutch"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},    {"sv", "Swedish"},
        {"th", "Thai"},   {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"}};
    const auto found = names.find(locale.substr(0, locale.find_first_of("_.@")));
    return found != names.end() ? found->second : "Unknown";
}

}

Engine::DeviceInfo ReadDeviceInfo() {
    return ReadDeviceInfo([](const char* variable) {
        // An unset variable comes back as null, from which no std::string may be built.
        const char* value = std::getenv(variable);
        return std::string(value ? value : "");
    });
}

Engine::DeviceInfo ReadDeviceInfo(const Environment& environment) {
    const std::string locale = UserLocale(environment);
    // Zeroed, so that its texts are empty and not arbitrary should uname fail.
    utsname system{};
    uname(&system);
    return {.name = system.nodename,
            .model = ReadValue("/sys/class/dmi/id/product_name", "", "PC"),
            .type = "Desktop",
            .operatingSystem =
                fmt::format("{}, kernel {} {}", ReadValue("/etc/os-release", "PRETTY_NAME", system.sysname),
                            system.release, system.machine),
            .language = LanguageOf(locale),
            .locale = locale,
            .processor = ReadValue("/proc/cpuinfo", "model name", system.machine)};
}

}
