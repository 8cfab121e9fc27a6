/*
 * Holds the fixed table of drawing levels and the index of the one in force. The index is read
 * from the preferences at construction and written back by `SetLevel`; both ways pass through
 * `Nearest`, so `Current` can index the table without a check.
 */
#include "Engine/Graphics/QualitySettings.h"

#include "Engine/Files/Preferences.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::string_view LevelKey = "QualityLevel";

// clang-format off
constexpr QualityLevel AllLevels[] = {
    // name        resolution samples shadows soft   lights highlights detail
    {"Very Low",    540,      0,      0,      false, 1,     false,     1.5f},
    {"Very Low HD", 720,      0,      0,      false, 1,     false,     1.5f},
    {"Low",         720,      0,      512,    false, 2,     false,     1.0f},
    {"Low HD",      900,      0,      640,    false, 2,     false,     1.0f},
    {"Medium",      1080,     4,      768,    false, 2,     true,      0.7f},
    {"Medium HD",   1080,     4,      896,    false, 2,     true,      0.7f},
    {"High",        1440,     4,      1024,   true,  4,     true,      0.5f},
    {"High HD",     2160,     4,      1280,   true,  4,     true,      0.5f},
};
// clang-format on

int Nearest(int level) {
    // With eight rows the range is 0 to 7: 12 becomes 7 and -3 becomes 0.
    return std::clamp(level, 0, static_cast<int>(std::size(AllLevels)) - 1);
}

}

QualitySettings::QualitySettings(Preferences& preferences)
    : preferences(preferences), level(Nearest(preferences.GetInt(LevelKey, DefaultLevel))) {}

std::span<const QualityLevel> QualitySettings::Levels() {
    return AllLevels;
}

void QualitySettings::SetLevel(int newLevel) {
    level = Nearest(newLevel);
    // Saves the clamped index, not the one asked for.
    preferences.SetInt(LevelKey, level);
}

}
