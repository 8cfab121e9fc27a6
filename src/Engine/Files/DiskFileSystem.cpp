/*
 * Carries out file operations through POSIX calls and throws an Error with the action, path and
 * system message when one fails. Write and Rename alone do not make a change durable; that takes a
 * Sync of the file or its folder. CreateFolders syncs the parent of each folder it makes.
 */
#include "Engine/Files/DiskFileSystem.h"

#include "Engine/Core/Error.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

// The default code is errno as it stands at the call, so no other system call may come between the
// failure and this.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
    throw Error("Cannot {} {}: {}", action, path, std::generic_category().message(code));
}

// Closes its descriptor on every way out, exceptions included. A copy would close it twice.
struct OpenFile {
    OpenFile(const std::string& path, int flags, mode_t mode = 0)
        : descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (descriptor < 0)
            Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    const int descriptor;
};

}

// ENOTDIR means that a parent in the path is a file, so nothing can exist below it.
bool DiskFileSystem::Exists(const std::string& path) {
    if (access(path.c_str(), F_OK) == 0)
        return true;
    // Any other answer must not pass for "no save yet".
    if (errno != ENOENT && errno != ENOTDIR)
        Fail("look for", path);
    return false;
}

std::string DiskFileSystem::Read(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    std::string bytes;
    for (char buffer[1 << 16];;) {
        // May return fewer bytes than asked, or be interrupted by a signal; both go round again.
        // Only 0 means the end.
        const ssize_t count = read(file.descriptor, buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(buffer, count);
        else if (errno != EINTR)
            Fail("read", path);
    }
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder gives an empty list.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    if (error && error != std::errc::no_such_file_or_directory)
        Fail("list", folder, error.value());
    std::ranges::sort(names);
    return names;
}

void DiskFileSystem::Write(const std::string& path, std::string_view bytes, Access access) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC, access == Access::OwnerOnly ? 0600 : 0666);
    // A file that was there already would keep its wider mode.
    if (access == Access::OwnerOnly && fchmod(file.descriptor, 0600) != 0)
        Fail("protect", path);
    // The system may take only part: after 4096 of 10000 bytes, the loop goes on with the other
    // 5904.
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            Fail("write", path);
    }
}

void DiskFileSystem::Sync(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    // Some file systems cannot sync a folder.
    if (fsync(file.descriptor) != 0 && errno != EINVAL)
        Fail("sync", path);
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from);
}

void DiskFileSystem::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("remove", path);
}

void DiskFileSystem::CreateFolders(const std::string& path, Access access) {
    if (!Exists(path)) {
        // Made absolute because a bare relative name has an empty parent. The recursion stops at
        // the first folder that exists, then creates downwards.
        const std::string parent = std::filesystem::absolute(path).parent_path();
        CreateFolders(parent, Access::Shared);
        if (mkdir(path.c_str(), access == Access::OwnerOnly ? 0700 : 0777) != 0 && errno != EEXIST)
            Fail("create", path);
        // Makes the new folder's entry in its parent durable.
        Sync(parent);
    } else if (access == Access::OwnerOnly && chmod(path.c_str(), 0700) != 0) {
        Fail("protect", path);
    }
}

}
