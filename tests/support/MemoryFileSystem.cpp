/*
 * Models a disk whose names and bytes become durable separately. `files` maps the current names
 * and `syncedNames` those that a restart brings back; both point to shared File objects, which
 * hold the current and the synced bytes. Operations of the interface take the lock and pass
 * through Begin, which counts them and throws the planned fault. To outlast a restart with synced
 * names, a new file needs a Sync of itself and another of its folder.
 */
#include "support/MemoryFileSystem.h"

#include "Engine/Core/Error.h"

namespace Testing {

using Engine::Error;

namespace {

// "/data/keys" gives "/data", and "/data" gives an empty string, as does a path without a slash.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

}

bool MemoryFileSystem::Exists(const std::string& path) {
    const std::scoped_lock lock(mutex);
    Begin(path, false);
    return files.contains(path) || folders.contains(path);
}

std::string MemoryFileSystem::Read(const std::string& path) {
    const std::scoped_lock lock(mutex);
    Begin(path, false);
    return Open(path)->bytes;
}

std::vector<std::string> MemoryFileSystem::List(const std::string& folder) {
    const std::scoped_lock lock(mutex);
    Begin(folder, false);
    // Subfolders are listed beside files, and the set puts the names in order. A folder that does
    // not exist gives an empty list.
    std::set<std::string> paths = folders;
    for (const auto& [path, file] : files)
        paths.insert(path);
    std::vector<std::string> names;
    for (const std::string& path : paths) {
        if (FolderOf(path) == folder)
            names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
}

void MemoryFileSystem::Write(const std::string& path, std::string_view bytes, Access) {
    const std::scoped_lock lock(mutex);
    // Taken before Begin, so the write on which the crash falls still leaves its half, while
    // writes after it change nothing.
    const bool crashed = crashes && faultHappened;
    const bool opens = !crashed && condition != Condition::ReadOnly && folders.contains(FolderOf(path));
    if (opens) {
        files.try_emplace(path, std::make_shared<File>());
        // Half the bytes go in before anything can throw: a write of 10 bytes that fails in Begin
        // or on a full disk leaves 5. The synced bytes are untouched.
        files[path]->bytes = bytes.substr(0, bytes.size() / 2);
    }
    Begin(path, true);
    if (condition == Condition::Full)
        throw Error("Cannot write {}: the disk is full", path);
    // When the folder is missing, no file was made above, and Open throws here.
    Open(path)->bytes = bytes;
}

void MemoryFileSystem::Sync(const std::string& path) {
    const std::scoped_lock lock(mutex);
    Begin(path, false);
    if (!folders.contains(path)) {
        const auto file = Open(path);
        file->synced = file->bytes;
        return;
    }
    // Syncing a folder replaces its direct entries with the current ones, so removals and renames
    // become durable as well as creations. A rename from one folder to another needs both synced.
    std::erase_if(syncedNames, [&](const auto& entry) { return FolderOf(entry.first) == path; });
    for (const auto& entry : files) {
        if (FolderOf(entry.first) == path)
            syncedNames.insert(entry);
    }
}

void MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    const std::scoped_lock lock(mutex);
    Begin(from, true);
    // Opening first means that a missing source throws before any name changes. The File moves
    // with its synced bytes, while `syncedNames` keeps the old name until the folder is synced.
    auto file = Open(from);
    files.erase(from);
    files[to] = std::move(file);
}

void MemoryFileSystem::Remove(const std::string& path) {
    const std::scoped_lock lock(mutex);
    Begin(path, true);
    files.erase(path);
}

void MemoryFileSystem::CreateFolders(const std::string& path, Access) {
    const std::scoped_lock lock(mutex);
    // Creating a folder that exists is not a change, so it succeeds on a read-only disk.
    Begin(path, !folders.contains(path));
    AddFolders(path);
}

void MemoryFileSystem::Put(const std::string& path, std::string bytes) {
    const std::scoped_lock lock(mutex);
    AddFolders(FolderOf(path));
    // The braces evaluate from left to right, so `bytes` is copied before it is moved from. Both
    // maps get the same File, which makes the name and the content durable at once.
    syncedNames[path] = files[path] = std::make_shared<File>(File{bytes, std::move(bytes)});
}

std::shared_ptr<MemoryFileSystem> MemoryFileSystem::Copy() {
    const std::scoped_lock lock(mutex);
    auto copy = std::make_shared<MemoryFileSystem>();
    // A file under its synced name and its latest one stays one file.
    std::map<std::shared_ptr<File>, std::shared_ptr<File>> copies;
    const auto copyOf = [&](const std::shared_ptr<File>& file) {
        auto& made = copies[file];
        if (!made)
            made = std::make_shared<File>(*file);
        return made;
    };
    for (const auto& [path, file] : files)
        copy->files[path] = copyOf(file);
    for (const auto& [path, file] : syncedNames)
        copy->syncedNames[path] = copyOf(file);
    copy->folders = folders;
    // The condition goes along, but a planned fault does not.
    copy->condition = condition;
    return copy;
}

std::optional<std::string> MemoryFileSystem::Peek(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return files.contains(path) ? std::optional(files[path]->bytes) : std::nullopt;
}

std::map<std::string, std::string> MemoryFileSystem::Contents() {
    const std::scoped_lock lock(mutex);
    std::map<std::string, std::string> contents;
    for (const auto& [path, file] : files)
        contents.emplace(path, file->bytes);
    return contents;
}

void MemoryFileSystem::SetCondition(Condition value) {
    const std::scoped_lock lock(mutex);
    condition = value;
}

void MemoryFileSystem::FailAfter(int operations) {
    Plan(operations, false);
}

void MemoryFileSystem::CrashAfter(int operations) {
    Plan(operations, true);
}

bool MemoryFileSystem::FaultHappened() {
    const std::scoped_lock lock(mutex);
    return faultHappened;
}

void MemoryFileSystem::Restart(Names surviving) {
    const std::scoped_lock lock(mutex);
    if (surviving == Names::Synced)
        files = syncedNames;
    else
        syncedNames = files;
    // A file that was synced with "A" and then overwritten with "B" reads "A" again; one that was
    // not synced at all is empty. Folders are not rolled back, and FaultHappened keeps its answer
    // until the next plan.
    for (const auto& [path, file] : files)
        file->bytes = file->synced;
    untilFault.reset();
    crashes = false;
}

void MemoryFileSystem::Plan(int operations, bool crash) {
    const std::scoped_lock lock(mutex);
    untilFault = operations;
    crashes = crash;
    faultHappened = false;
}

void MemoryFileSystem::Begin(const std::string& path, bool changes) {
    // After FailAfter(2) the counter goes 2, 1, 0: two operations pass and the third finds 0 and
    // fails. It then drops below zero, so the fault comes due only once; after a crash, the second
    // test keeps failing the rest.
    const bool due = untilFault && (*untilFault)-- == 0;
    faultHappened |= due;
    if (due || (crashes && faultHappened))
        throw Error("Cannot reach {}: the disk has failed", path);
    if (changes && condition == Condition::ReadOnly)
        throw Error("Cannot change {}: the disk is read-only", path);
}

void MemoryFileSystem::AddFolders(std::string path) {
    // "/data/player" adds itself and then "/data", and the loop ends at the empty parent.
    for (; !path.empty(); path = FolderOf(path))
        folders.insert(path);
}

std::shared_ptr<MemoryFileSystem::File> MemoryFileSystem::Open(const std::string& path) {
    const auto found = files.find(path);
    if (found == files.end())
        throw Error("Cannot open {}: no such file", path);
    return found->second;
}

}
