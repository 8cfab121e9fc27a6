#pragma once

#include "Engine/Tasks/Task.h"

namespace Engine {
class FileStore;
}

namespace ZSystem::GameState {

/// Whole files. A failure is logged and gives nothing or false; it is never thrown. Writes are atomic and keep their
/// order.
class IFileLoader {
public:
    virtual ~IFileLoader() = default;

    /// Done in a later frame.
    virtual Engine::Task<std::optional<std::string>> LoadFromFileAsync(std::string filePath) = 0;
    virtual Engine::Task<bool> SaveToFileAsync(std::string data, std::string filePath) = 0;
    /// Waits for the writes to that file which are under way.
    virtual std::optional<std::string> LoadFromFile(const std::string& filePath) = 0;
    virtual bool SaveToFile(std::string_view data, const std::string& filePath) = 0;
    /// Moves a damaged file out of the way, keeping it.
    virtual void SetAside(const std::string& filePath) = 0;
};

class FileLoader final : public Engine::Object, public IFileLoader {
public:
    explicit FileLoader(Engine::FileStore& files) : files(files) {}

    Engine::Task<std::optional<std::string>> LoadFromFileAsync(std::string filePath) override;
    Engine::Task<bool> SaveToFileAsync(std::string data, std::string filePath) override;
    std::optional<std::string> LoadFromFile(const std::string& filePath) override;
    bool SaveToFile(std::string_view data, const std::string& filePath) override;
    void SetAside(const std::string& filePath) override;

private:
    Engine::FileStore& files;
};

}
