#pragma once

#include "Engine/Files/IFileSystem.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

namespace Testing {

/// A disk in memory that keeps apart what was written from what was synced, and fails on request.
class MemoryFileSystem : public Engine::IFileSystem {
public:
    enum class Condition { Sound, ReadOnly, Full };
    /// Which creations, renames and removals outlast a crash. Real disks do either.
    enum class Names { Synced, Latest };

    bool Exists(const std::string& path) override;
    std::string Read(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    void Write(const std::string& path, std::string_view bytes, Access access) override;
    void Sync(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void CreateFolders(const std::string& path, Access access) override;

    /// Places a durable file, with its folders; not an operation.
    void Put(const std::string& path, std::string bytes);
    /// Another disk with the same files, synced or not, which go their own way from now on.
    std::shared_ptr<MemoryFileSystem> Copy();
    /// A file's bytes; not an operation.
    std::optional<std::string> Peek(const std::string& path);
    /// Every file's bytes by path; not an operation.
    std::map<std::string, std::string> Contents();

    void SetCondition(Condition condition);
    /// The operation that comes after `operations` more fails, once. A failed write leaves half its bytes.
    void FailAfter(int operations);
    /// That operation and all later ones fail, until `Restart`.
    void CrashAfter(int operations);
    /// Whether the planned failure or crash has happened: a loop over every operation ends when it has not.
    bool FaultHappened();
    /// Cuts the power: unsynced bytes are lost, and any planned fault is forgotten.
    void Restart(Names surviving = Names::Synced);

private:
    struct File {
        std::string bytes;
        std::string synced;
    };
    using Files = std::map<std::string, std::shared_ptr<File>>;

    void Plan(int operations, bool crash);
    /// Counts an operation and throws when it is to fail.
    void Begin(const std::string& path, bool changes);
    void AddFolders(std::string path);
    std::shared_ptr<File> Open(const std::string& path);

    std::mutex mutex;
    Files files;
    Files syncedNames;
    std::set<std::string> folders;
    Condition condition = Condition::Sound;
    std::optional<int> untilFault;
    bool crashes = false;
    bool faultHappened = false;
};

}
