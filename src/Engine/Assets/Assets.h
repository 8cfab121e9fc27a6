#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/TypeName.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class TypeRegistry;

/// Reads `content/`. Paths are relative to it and cannot leave it. Assets stay loaded for the whole run.
class Assets {
public:
    Assets(const TypeRegistry& types, std::string folder);
    Assets(const Assets&) = delete;

    /// A path whose extension has a file loader names that file; any other names the JSON file without its ".json".
    /// Throws an error that names the file when it is missing, damaged or of another class.
    template <class T>
    T& Load(const std::string& path) {
        Asset& asset = *LoadShared(path);
        if (T* wanted = dynamic_cast<T*>(&asset))
            return *wanted;
        ThrowWrongClass(asset, TypeId::Of<T>());
    }

    std::shared_ptr<Asset> LoadShared(const std::string& path);

    // These three take and give whole file names, extension included.
    bool HasFile(const std::string& file) const;
    std::string ReadFile(const std::string& file) const;
    /// The files in a folder and below it, sorted.
    std::vector<std::string> ListFiles(const std::string& folder) const;
    /// The JSON files that the assets loaded so far were read from, in the order they were loaded.
    std::vector<std::string> LoadedJsonFiles() const;

    /// Looks in another folder, or at bytes in memory, before `content/`.
    void AddFolder(std::string folder);
    void AddFile(const std::string& file, std::string bytes);

    const TypeRegistry& Types() const { return types; }

private:
    [[noreturn]] static void ThrowWrongClass(const Asset& asset, TypeId wanted);
    void LoadFile(const std::string& path);
    void Enter(const std::string& path, std::shared_ptr<Asset> asset);
    std::string Locate(const std::string& file) const;

    const TypeRegistry& types;
    std::vector<std::string> folders;
    std::map<std::string, std::string> memoryFiles;
    std::map<std::string, std::shared_ptr<Asset>> loaded;
    std::vector<std::string> loadOrder;
    int nesting = 0;
};

}
