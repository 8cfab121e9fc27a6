#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The few disk operations that everything else is built from, so that tests can fail or crash each of them.
/// Bytes travel as strings. Any thread may call; a failure throws an `Error` that names the path.
class IFileSystem {
public:
    enum class Access { Shared, OwnerOnly };

    virtual ~IFileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    virtual std::string Read(const std::string& path) = 0;
    /// The names of a folder's entries, sorted; none when there is no such folder.
    virtual std::vector<std::string> List(const std::string& folder) = 0;

    /// Creates or replaces a file. Nothing is durable before `Sync`; use `FileStore` instead.
    virtual void Write(const std::string& path, std::string_view bytes, Access access) = 0;
    /// Makes a file's content, or a folder's entries, durable.
    virtual void Sync(const std::string& path) = 0;
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Does nothing when there is no such file.
    virtual void Remove(const std::string& path) = 0;
    virtual void CreateFolders(const std::string& path, Access access) = 0;
};

}
