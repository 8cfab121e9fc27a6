/*
 * Declares the file system that works on the device's disk and keeps no state between calls.
 */
#pragma once

#include "Engine/Files/IFileSystem.h"

namespace Engine {

class DiskFileSystem final : public IFileSystem {
public:
    bool Exists(const std::string& path) override;
    std::string Read(const std::string& path) override;
    // Names without their folder, sorted.
    std::vector<std::string> List(const std::string& folder) override;
    // Overwrites in place, so a crash can leave a partial file.
    void Write(const std::string& path, std::string_view bytes, Access access) override;
    void Sync(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    // A missing file is no error.
    void Remove(const std::string& path) override;
    /// `access` applies to the last folder only.
    void CreateFolders(const std::string& path, Access access) override;
};

}
