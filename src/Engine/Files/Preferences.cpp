/*
 * Keeps settings in a map that answers reads at once, and writes it to disk as one JSON object. A
 * change raises `revision`, while `savedRevision` tells which state was last written; the two
 * differ while something is unsaved. The background task and `Save` both work from that
 * difference, and the destructor calls `Save` for what is left.
 */
#include "Engine/Files/Preferences.h"

#include "Engine/Core/Log.h"
#include "Engine/Files/FileStore.h"
#include "Engine/Files/Folders.h"
#include "Engine/Tasks/Scheduler.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Engine {

namespace {

template <class T>
bool Fits(const nlohmann::json& number) {
    const double value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

}

Preferences::Preferences(FileStore& files, Scheduler& scheduler, const Folders& folders)
    : files(files), scheduler(scheduler), path(folders.config + "/preferences.json") {
    try {
        Load();
    } catch (const Error& error) {
        // `Load` throws before it fills in any value, so the game goes on with empty settings and
        // the fallbacks.
        Log::Warning("The preferences are unreadable: {}", error.what());
        Guarded(this, [&] { files.SetAside(path); });
    }
}

Preferences::~Preferences() {
    Save();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    // JSON does not promise to keep 1.0 apart from 1.
    if (const int* whole = Find<int>(key))
        return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0)
        Changed();
}

void Preferences::Save() {
    if (savedRevision != revision && Guarded(this, [&] { files.Write(path, Serialize()); }))
        savedRevision = revision;
}

void Preferences::Set(std::string_view key, Value value) {
    // Variants are equal only when they hold the same type, so storing the float 1 over the int 1
    // is a change.
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    Changed();
}

void Preferences::Changed() {
    ++revision;
    // A task that is still running compares revisions again after its write, so it picks this
    // change up itself.
    if (saving.IsDone())
        saving = SaveInBackground();
}

void Preferences::Load() {
    const std::optional<std::string> text = files.Read(path);
    if (!text)
        return;
    // Without exceptions, malformed text parses to a discarded value, which is no object and so
    // ends in the same error.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object())
        throw Error("{} does not hold a JSON object", path);
    for (const auto& [key, value] : json.items()) {
        // The order matters: 3000000000 does not fit an int and falls through to float. Values of
        // other kinds are skipped, and so are missing from the next write.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number_integer() && Fits<int>(value))
            values[key] = value.get<int>();
        else if (value.is_number() && Fits<float>(value))
            values[key] = value.get<float>();
    }
}

std::string Preferences::Serialize() const {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values)
        std::visit([&](const auto& held) { json[key] = held; }, value);
    // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

// One write at a time, so that dragging a slider does not queue one for every frame.
Task<> Preferences::SaveInBackground() {
    co_await scheduler.NextFrame();
    for (int attempted = savedRevision; attempted != revision;) {
        // Taken before the write, so a change made meanwhile starts another round. After a failure
        // with no new change the loop ends, and the next change or `Save` tries again.
        attempted = revision;
        try {
            co_await files.WriteAsync(path, Serialize());
            // `Save` may have stored a newer revision during the wait, which must not be set back.
            savedRevision = std::max(savedRevision, attempted);
        } catch (const Error& error) {
            Log::Exception(error, this);
        }
    }
}

}
