/*
 * Replaces files atomically and makes callers wait for background work on the same path. A
 * background job enters its path in Pending before it is queued and takes it out when done;
 * blocking calls wait until their path is free, then use the file system on the calling thread.
 * Sealing turns away new changes, while jobs already queued still run, and the destructor waits
 * for them.
 */
#include "Engine/Files/FileStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Scheduler.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>

namespace Engine {

namespace {

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path, yet Sync needs a folder to open.
    return folder.empty() ? "." : folder;
}

std::optional<std::string> ReadIfPresent(IFileSystem& fileSystem, const std::string& path) {
    return fileSystem.Exists(path) ? std::optional(fileSystem.Read(path)) : std::nullopt;
}

}

void WriteAtomically(IFileSystem& fileSystem, const std::string& path, std::string_view bytes,
                     IFileSystem::Access access) {
    const std::string folder = FolderOf(path);
    // Beside the target, because a rename replaces a file atomically only within one file system.
    const std::string temporary = path + ".tmp";
    fileSystem.CreateFolders(folder, access);
    try {
        fileSystem.Write(temporary, bytes, access);
        // The bytes must reach the disk before the rename, or a crash could leave the final name
        // on a partial file.
        fileSystem.Sync(temporary);
        fileSystem.Rename(temporary, path);
    } catch (const Error& failure) {
        try {
            fileSystem.Remove(temporary);
        } catch (const Error&) {
            // The first failure says more, and the next write replaces the leftover.
            throw failure;
        }
        throw;
    }
    // The rename survives a crash only once the folder is synced. A failure here throws although
    // the new file is already in place.
    fileSystem.Sync(folder);
}

std::optional<std::string> SetAside(IFileSystem& fileSystem, const std::string& path) {
    if (!fileSystem.Exists(path))
        return std::nullopt;
    std::string aside = path + ".damaged";
    // Takes the first free name, so earlier damaged copies are kept.
    for (int number = 2; fileSystem.Exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path, number);
    fileSystem.Rename(path, aside);
    fileSystem.Sync(FolderOf(path));
    Log::Warning("Set aside a damaged file as {}", aside);
    return aside;
}

/// The paths for which background work is queued or running.
class FileStore::Pending {
public:
    void Add(const std::string& path) {
        const std::scoped_lock lock(mutex);
        paths.insert(path);
    }

    void Remove(const std::string& path) {
        const std::scoped_lock lock(mutex);
        // Erases one entry, not all equal ones: a path with two jobs stays pending until both are
        // done. The path must have been added.
        paths.erase(paths.find(path));
        // Notified under the lock, so that a destructor waiting in Flush cannot destroy the
        // condition variable during this call.
        changed.notify_all();
    }

    void WaitFor(const std::string& path) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !paths.contains(path); });
    }

    void WaitForAll() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return paths.empty(); });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::multiset<std::string> paths;
};

template <class Function>
auto FileStore::InBackground(std::string path, Function function) {
    // Releases the path even when the function throws; otherwise whoever waits for it would block
    // forever.
    struct Release {
        ~Release() { pending.Remove(path); }
        Pending& pending;
        const std::string& path;
    };
    // Added before queueing, so that a Read straight after WriteAsync already waits for the new
    // bytes.
    pending->Add(path);
    return scheduler.Background([this, path = std::move(path), function = std::move(function)] {
        const Release release{*pending, path};
        return function(path);
    });
}

FileStore::FileStore(IFileSystem& fileSystem, Scheduler& scheduler)
    : fileSystem(fileSystem), scheduler(scheduler), pending(std::make_unique<Pending>()) {}

FileStore::~FileStore() {
    // Jobs use this store's members, so it must outlast them.
    Flush();
}

bool FileStore::Exists(const std::string& path) {
    pending->WaitFor(path);
    return fileSystem.Exists(path);
}

std::optional<std::string> FileStore::Read(const std::string& path) {
    pending->WaitFor(path);
    return ReadIfPresent(fileSystem, path);
}

Task<std::optional<std::string>> FileStore::ReadAsync(std::string path) {
    return InBackground(std::move(path), [this](const std::string& file) { return ReadIfPresent(fileSystem, file); });
}

void FileStore::Write(const std::string& path, std::string_view bytes, Access access) {
    if (isSealed)
        return;
    pending->WaitFor(path);
    WriteAtomically(fileSystem, path, bytes, access);
}

Task<> FileStore::WriteAsync(std::string path, std::string bytes) {
    if (isSealed)
        return CompletedTask();
    return InBackground(std::move(path), [this, bytes = std::move(bytes)](const std::string& file) {
        WriteAtomically(fileSystem, file, bytes);
    });
}

void FileStore::Remove(const std::string& path) {
    // Exists waits for background work first, so a file still being written is found and removed
    // too.
    if (isSealed || !Exists(path))
        return;
    fileSystem.Remove(path);
    fileSystem.Sync(FolderOf(path));
}

void FileStore::Rename(const std::string& from, const std::string& to) {
    if (isSealed)
        return;
    pending->WaitFor(from);
    pending->WaitFor(to);
    fileSystem.Rename(from, to);
    fileSystem.Sync(FolderOf(to));
}

std::optional<std::string> FileStore::SetAside(const std::string& path) {
    if (isSealed)
        return std::nullopt;
    pending->WaitFor(path);
    // Qualified, because the member of the same name hides the free function.
    return Engine::SetAside(fileSystem, path);
}

void FileStore::Flush() {
    pending->WaitForAll();
}

}
