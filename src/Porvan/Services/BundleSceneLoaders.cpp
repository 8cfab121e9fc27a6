/*
 * Looks for an Android scene bundle by listing its folder and, if files are there, adds it to the
 * asset folders and remembers it.
 */
#include "Porvan/Services/BundleSceneLoaders.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/Folders.h"

namespace Porvan::Services {

Engine::Routine BundleSceneLoaderAndroid::LoadBundle(std::string bundleName) {
    const std::string path = "AssetBundles/Android/" + bundleName;
    if (assets.ListFiles(path).empty()) {
        // A failed load also drops the bundle of an earlier call, so IsLoaded turns false.
        scenesBundle.reset();
        Engine::Log::Error("There is no bundle {}", path);
        co_return;
    }
    assets.AddFolder(folders.content + "/" + path);
    scenesBundle = AssetBundle{path};
}

}
