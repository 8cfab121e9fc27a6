#pragma once

#include "Engine/Files/IFileSystem.h"
#include "Engine/Tasks/Task.h"

#include <memory>
#include <optional>

namespace Engine {

class Scheduler;

/// Replaces a file whole and durably, making its folder first. After a failure or a crash the file holds either its
/// old or its new bytes.
void WriteAtomically(IFileSystem& fileSystem, const std::string& path, std::string_view bytes,
                     IFileSystem::Access access = IFileSystem::Access::Shared);

/// Keeps a damaged file as `path.damaged` (or `.damaged2` and so on) and returns that path; nothing when there is no
/// such file.
std::optional<std::string> SetAside(IFileSystem& fileSystem, const std::string& path);

/// The game's way to its own files, for the main thread. Writes are atomic. What is asked of one path happens in the
/// order of asking, in the background or not, and is finished before the store is gone. A failure throws, or fails
/// the task.
class FileStore {
public:
    using Access = IFileSystem::Access;

    FileStore(IFileSystem& fileSystem, Scheduler& scheduler);
    ~FileStore();

    bool Exists(const std::string& path);
    /// Nothing when there is no such file.
    std::optional<std::string> Read(const std::string& path);
    Task<std::optional<std::string>> ReadAsync(std::string path);

    void Write(const std::string& path, std::string_view bytes, Access access = Access::Shared);
    Task<> WriteAsync(std::string path, std::string bytes);

    /// Does nothing when there is no such file.
    void Remove(const std::string& path);
    /// Within one folder; replaces `to`.
    void Rename(const std::string& from, const std::string& to);
    std::optional<std::string> SetAside(const std::string& path);

    /// Blocks until all background work is on the disk.
    void Flush();
    /// From now on writes, removals and renames do nothing, and succeed: a run that has failed changes nothing more.
    /// What was asked before still reaches the disk.
    void Seal() { isSealed = true; }

private:
    class Pending;

    template <class Function>
    auto InBackground(std::string path, Function function);

    IFileSystem& fileSystem;
    Scheduler& scheduler;
    std::unique_ptr<Pending> pending;
    bool isSealed = false;
};

}
