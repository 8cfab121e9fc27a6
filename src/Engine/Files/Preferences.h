#pragma once

#include "Engine/Tasks/Task.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class FileStore;
class Scheduler;
struct Folders;

/// Device settings by key. A change is read back at once and reaches the disk in the background, at the latest on
/// exit. A key that is missing, or holds another kind of value, reads as the fallback.
class Preferences final : public Object {
public:
    Preferences(FileStore& files, Scheduler& scheduler, const Folders& folders);
    ~Preferences() override;

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    /// Writes the changes now; a failure is logged.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Changed();
    void Load();
    std::string Serialize() const;
    Task<> SaveInBackground();

    FileStore& files;
    Scheduler& scheduler;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    int revision = 0;
    int savedRevision = 0;
    Task<> saving;
};

}
