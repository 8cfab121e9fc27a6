/*
 * Converts stored texts on each call: times to and from decimal ticks, and the key from Base64.
 */
#include "Porvan/Settings/LocalStorage.h"

#include "Engine/Core/Base64.h"
#include "Engine/Core/WallClock.h"

namespace Porvan {

using Engine::DateTime;

DateTime LocalStorage::LoadTime(std::string_view key) {
    if (preferences.GetString(key).empty())
        SaveTime(key, clock.UtcNow());
    // Read again, so a time stored just above takes the same path as an older one.
    return DateTime::ParseTicks(preferences.GetString(key)).value_or(DateTime());
}

void LocalStorage::SaveTime(std::string_view key, DateTime time) {
    preferences.SetString(key, std::to_string(time.Ticks()));
}

std::string LocalStorage::Key() const {
    return Engine::DecodeBase64(KeyText());
}

}
