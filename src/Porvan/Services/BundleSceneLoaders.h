#pragma once

#include "Porvan/Services/IBundleSceneLoader.h"

namespace Engine {
class Assets;
struct Folders;
}

namespace Porvan::Services {

/// A folder below `content/` that is laid out like it. Once loaded, its files are found first.
struct AssetBundle {
    std::string path;
};

class BundleSceneLoaderAndroid final : public IBundleSceneLoader {
public:
    BundleSceneLoaderAndroid(Engine::Assets& assets, const Engine::Folders& folders)
        : assets(assets), folders(folders) {}

    const AssetBundle* ScenesBundle() const override { return scenesBundle ? &*scenesBundle : nullptr; }
    void SetScenesBundle(std::optional<AssetBundle> bundle) { scenesBundle = std::move(bundle); }
    bool IsLoaded() const override { return scenesBundle.has_value(); }
    /// A missing bundle is logged and none is held.
    Engine::Routine LoadBundle(std::string bundleName) override;

private:
    Engine::Assets& assets;
    const Engine::Folders& folders;
    std::optional<AssetBundle> scenesBundle;
};

/// For a build that holds all its scenes itself.
class BundleSceneLoader final : public IBundleSceneLoader {
public:
    const AssetBundle* ScenesBundle() const override { return nullptr; }
    bool IsLoaded() const override { return true; }
    Engine::Routine LoadBundle(std::string) override { return {}; }
};

/// Binding it eagerly has the loader made with the scope.
struct EditorBundleLoader {
    explicit EditorBundleLoader(IBundleSceneLoader&) {}
};

}
