/*
 * Finds, decodes and caches what lies in the content folders. `LoadShared` answers from `loaded`
 * or has `LoadFile` read the file, which enters the asset there and in `loadOrder`; links between
 * assets come back through `LoadShared`, so one load can nest many. If one fails, everything
 * entered since it began is taken out again. Files are looked up in memory first, then folder by
 * folder. When a file is missing, `NearestFile` and `Opens` search for a likely alternative to
 * name in the error.
 */
#include "Engine/Assets/Assets.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Scene/SceneReader.h"
#include "Engine/Serialization/ValueReader.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Bounds the recursion through links, which would otherwise be limited only by the stack.
constexpr int MaximumNesting = 128;

// The added slashes let one pattern match at the start, middle and end: "../x" becomes "/../x/"
// and "/x" becomes "//x/", both refused, while "a..b" passes. An empty path becomes "//" and is
// refused too. The zero byte is given with its length, as a plain literal would end before it and
// match everything.
void CheckStaysInside(const std::string& path) {
    const std::string enclosed = '/' + path + '/';
    for (const std::string_view forbidden : std::array<std::string_view, 5>{"//", "/./", "/../", "\\", {"\0", 1}}) {
        if (enclosed.find(forbidden) != std::string::npos)
            throw Error("\"{}\" is not a path inside the content folder", path);
    }
}

}

Assets::Assets(const TypeRegistry& types, std::string folder) : types(types), folders{std::move(folder)} {}

// `fits` only helps to word the error for a missing file. The class of the result is not checked
// here but in `Load`.
std::shared_ptr<Asset> Assets::LoadShared(const std::string& path, const Fits& fits) {
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    if (nesting >= MaximumNesting)
        throw Error("{}: assets are nested too deeply", path);

    // Marks where to roll back to. With 5 assets loaded, an asset that enters itself and one link
    // makes 7; if it then fails, both are removed and 5 remain.
    const std::size_t countBefore = loadOrder.size();
    ++nesting;
    try {
        LoadFile(path, fits);
    } catch (...) {
        // Those loaded along with it may link to the broken one.
        for (; loadOrder.size() > countBefore; loadOrder.pop_back())
            loaded.erase(loadOrder.back());
        --nesting;
        throw;
    }
    --nesting;
    return loaded.at(path);
}

void Assets::LoadFile(const std::string& path, const Fits& fits) {
    // With a loader for ".ogg", "sounds/door.ogg" is read as it stands; "items/brassKey" has no
    // loader and becomes "items/brassKey.json".
    const TypeRegistry::FileLoader* decode = types.FindFileLoader(std::filesystem::path(path).extension());
    const std::string file = decode ? path : path + ".json";
    if (!HasFile(file))
        throw Error("{}: no such file{}", file, NearestFile(path, fits));
    if (decode) {
        const std::string bytes = ReadFile(path);
        try {
            return Enter(path, (*decode)(bytes, path, *this));
        } catch (const std::exception& exception) {
            throw Error("{}: {}", path, exception.what());
        }
    }

    // Shared, because a template keeps the parsed JSON and makes its objects from it later.
    const auto root = std::make_shared<const Json>(ParseJson(ReadFile(file), file));
    if (!root->contains("$type"))
        return Enter(path, std::make_shared<Template>(root, file));

    IdScope scope{*root, file};
    ValueReader reader(scope, {.assets = this});
    const RegisteredType& type = reader.ReadType(*root);
    // A type that cannot be made, or whose object is no `Asset`, gives null here.
    const auto asset = std::dynamic_pointer_cast<Asset>(type.makeObject ? type.makeObject() : nullptr);
    if (!asset)
        reader.Fail(type.name + " is not a kind of asset");
    // Entered first, so that assets can link to each other in a circle.
    Enter(path, asset);
    // The root's object was made above rather than by the reader, so the scope is told of it
    // before the fields are read.
    scope.made[root.get()].object = asset;
    reader.ReadObject(type, *asset, *root);
    reader.Finish();
}

/// "; the nearest is "sounds/paper"": of the files that a load of the same kind could open, the one whose path, without
/// its extension, is nearest as a path. Listing them all costs nothing next to the load that fails.
std::string Assets::NearestFile(const std::string& path, const Fits& fits) const {
    // An extension without a loader means a JSON file, and then the whole path is its name.
    const std::string extension = std::filesystem::path(path).extension();
    const bool isJson = !types.FindFileLoader(extension);
    const std::string ending = isJson ? ".json" : extension;
    const std::vector<std::string> files = ListFiles("");
    // These are views into `files`, which must stay unchanged while they are in use.
    std::vector<std::string_view> paths;
    for (const std::string& file : files) {
        if (file.ends_with(ending))
            paths.push_back(std::string_view(file).substr(0, file.size() - ending.size()));
    }
    const std::string_view wanted = std::string_view(path).substr(0, path.size() - (isJson ? 0 : extension.size()));
    // For a file with a loader, the extension is proof enough. A JSON file must be opened to learn
    // its kind; one that does not fit is struck out and the next nearest tried, so the loop ends
    // when none is near.
    while (const auto nearest = NearestPath(wanted, paths)) {
        if (!isJson)
            return fmt::format("; the nearest is \"{}{}\"", *nearest, extension);
        if (Opens(std::string(*nearest) + ".json", fits))
            return fmt::format("; the nearest is \"{}\"", *nearest);
        std::erase(paths, *nearest);
    }
    return "";
}

/// Whether a JSON file holds an asset that fits, or the description of an object where a template fits. Scenes and
/// string tables have no "$type" either.
bool Assets::Opens(const std::string& file, const Fits& fits) const {
    // Parses without exceptions: damaged JSON yields a value that is no object, so a broken file
    // is passed over and does not hide the error being reported.
    const auto root = std::make_shared<const Json>(Json::parse(ReadFile(file), nullptr, false));
    if (!root->is_object())
        return false;
    const Json* name = FindMember(*root, "$type");
    if (!name) {
        for (const auto& [member, unused] : root->items()) {
            if (!IsObjectMember(member))
                return false;
        }
        Template source(root, file);
        return !fits || fits(source);
    }
    const RegisteredType* type = name->is_string() ? types.Find(name->get_ref<const std::string&>()) : nullptr;
    // The candidate is only made, not filled from the file, as its class is all that `fits` can
    // judge by here.
    const std::shared_ptr<Object> asset = type && type->makeObject ? type->makeObject() : nullptr;
    return dynamic_cast<Asset*>(asset.get()) && (!fits || fits(*asset));
}

// Keeps `loaded` and `loadOrder` in step, which the rollback in `LoadShared` relies on.
void Assets::Enter(const std::string& path, std::shared_ptr<Asset> asset) {
    asset->assetPath = path;
    loaded.emplace(path, std::move(asset));
    loadOrder.push_back(path);
}

// The first folder that has the file wins, and an empty result means none has. A path that leads
// outside throws, even from `HasFile`.
std::string Assets::Locate(const std::string& file) const {
    CheckStaysInside(file);
    for (const std::string& folder : folders) {
        std::string path = folder + '/' + file;
        if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored))
            return path;
    }
    return {};
}

bool Assets::HasFile(const std::string& file) const {
    return memoryFiles.contains(file) || !Locate(file).empty();
}

std::string Assets::ReadFile(const std::string& file) const {
    if (const auto found = memoryFiles.find(file); found != memoryFiles.end())
        return found->second;
    const std::string path = Locate(file);
    if (path.empty())
        throw Error("{}: no such file", file);

    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    // The stream opens at its end, so `tellg` gives the size. If opening failed it gives -1, which
    // is raised to 0, and the read below then reports the error.
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes)))
        throw Error("{}: cannot be read", file);
    return bytes;
}

std::vector<std::string> Assets::ListFiles(const std::string& folder) const {
    if (!folder.empty())
        CheckStaysInside(folder);
    // The slash keeps "sound" from matching "sounds/door.ogg".
    const std::string prefix = folder.empty() ? "" : folder + '/';
    // A set sorts the names and lists a file once when several folders hold it.
    std::set<std::string> files;
    for (const auto& [file, bytes] : memoryFiles) {
        if (file.starts_with(prefix))
            files.insert(file);
    }
    for (const std::string& root : folders) {
        std::error_code missing;
        // A folder that does not exist under this root sets `missing` and yields no entries.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root + '/' + prefix, missing)) {
            if (entry.is_regular_file())
                files.insert(entry.path().lexically_relative(root));
        }
    }
    return {files.begin(), files.end()};
}

std::vector<std::string> Assets::LoadedJsonFiles() const {
    std::vector<std::string> files;
    // An asset is entered before its fields are read, so it precedes those first loaded through
    // its links.
    for (const std::string& path : loadOrder) {
        if (!types.FindFileLoader(std::filesystem::path(path).extension()))
            files.push_back(path + ".json");
    }
    return files;
}

void Assets::AddFolder(std::string folder) {
    // The folder added last is searched first. Assets already loaded stay as they are, since
    // `LoadShared` does not read them again.
    folders.insert(folders.begin(), std::move(folder));
}

void Assets::AddFile(const std::string& file, std::string bytes) {
    memoryFiles[file] = std::move(bytes);
}

void Assets::ThrowWrongClass(const Asset& asset, TypeId wanted) {
    throw Error("{}: expected {}, found {}", asset.Path(), wanted.Name(), TypeName(typeid(asset)));
}

}
