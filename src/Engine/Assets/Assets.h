#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/TypeName.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class TypeRegistry;

/// Reads `content/`. Paths are relative to it and cannot leave it. Assets stay loaded for the whole run.
class Assets {
public:
    /// Whether an asset, made afresh, could stand where one is wanted. For a missing file, it decides which other to
    /// name as the nearest.
    using Fits = std::function<bool(Object& candidate)>;

    Assets(const TypeRegistry& types, std::string folder);
    Assets(const Assets&) = delete;

    /// A path whose extension has a file loader names that file; any other names the JSON file without its ".json".
    /// Throws an error that names the file when it is missing, damaged or of another class; for a missing one, also the
    /// nearest file of the same kind, if one is near.
    template <class T>
    T& Load(const std::string& path) {
        Asset& asset = *LoadShared(path, [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; });
        if (T* wanted = dynamic_cast<T*>(&asset))
            return *wanted;
        ThrowWrongClass(asset, TypeId::Of<T>());
    }

    /// Without `fits`, any asset is of the kind wanted.
    std::shared_ptr<Asset> LoadShared(const std::string& path, const Fits& fits = {});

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
    void LoadFile(const std::string& path, const Fits& fits);
    std::string NearestFile(const std::string& path, const Fits& fits) const;
    bool Opens(const std::string& file, const Fits& fits) const;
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
