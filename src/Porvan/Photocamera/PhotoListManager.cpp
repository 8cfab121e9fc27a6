/*
 * Keeps the photos of one scene in a list of up to maxPhotoCount, each tied to a numbered slot
 * that names its file. LoadFromDisk sets the scene name and fills the list; the other methods then
 * browse, add and delete through the shared current index. List position and slot are different
 * numbers, and only the slot goes into a path.
 */
#include "Porvan/Photocamera/PhotoListManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Files/FileStore.h"
#include "Engine/Files/Folders.h"

namespace Porvan::Photocamera {

using namespace Engine;

void PhotoListManager::LoadFromDisk(std::string newSceneName,
                                    const OstrelScript::CameraView::SceneCameras& sceneCameras) {
    photoList.clear();
    current = 0;
    sceneName = std::move(newSceneName);
    for (int slot = 0; slot < maxPhotoCount; ++slot) {
        const std::string path = PathOf(slot);
        try {
            // The Exists test keeps empty slots quiet, since FromPath would log an error for each.
            // The try is inside the loop, so one bad file costs only its own slot.
            if (auto photo = files.Exists(path) ? Photo::FromPath(path, slot, files, graphics) : std::nullopt)
                photoList.push_back(std::move(*photo));
        } catch (const std::exception& exception) {
            Log::Error("{}: {}", path, exception.what());
        }
    }
    photoTaker.Init(sceneCameras);
}

Sprite PhotoListManager::NewPhoto() {
    const bool isFull = Count() == maxPhotoCount;
    // With slots 0 to 9 in order, the new picture overwrites the file of slot 0, the list becomes
    // 1 to 9 and then 0, and current becomes 9.
    const int slot = isFull ? photoList.front().index : FreeSlot();
    std::optional<Photo> photo = photoTaker.TakePicture(PathOf(slot), slot);
    if (!photo) {
        Log::Error("Failed to take picture.");
        return nullptr;
    }
    // The old entry is dropped only after the picture succeeded, so a failure leaves the list as
    // it was.
    if (isFull)
        photoList.erase(photoList.begin());
    photoList.push_back(std::move(*photo));
    current = Count() - 1;
    return GetCurrentPhotoSprite();
}

Sprite PhotoListManager::DeleteCurrentPhoto() {
    if (photoList.empty()) {
        Log::Error("No photos available to delete");
        return nullptr;
    }
    photoList[current].Delete(files);
    photoList.erase(photoList.begin() + current);
    // Deleting the last of three moves current from 2 to 1. Deleting the only photo gives -1, so
    // code must check for an empty list before using current as an index.
    current = std::min(current, Count() - 1);
    return GetCurrentPhotoSprite();
}

Sprite PhotoListManager::GetCurrentPhotoSprite() const {
    return photoList.empty() ? nullptr : photoList[current].sprite;
}

Sprite PhotoListManager::Move(int step) {
    if (!photoList.empty())
        current = (Count() + current + step) % Count();
    return GetCurrentPhotoSprite();
}

// Gives the lowest unused slot: 1 when 0 and 2 are taken. It is called only when the list is not
// full, so the result stays below maxPhotoCount.
int PhotoListManager::FreeSlot() const {
    int slot = 0;
    while (std::ranges::count(photoList, slot, &Photo::index) > 0)
        ++slot;
    return slot;
}

// The pattern brings its own slash: scene "Lake" and slot 3 give "/Lake_Photo_3.png" after the
// player folder.
std::string PhotoListManager::PathOf(int slot) const {
    return folders.player + fmt::format(fileNamePattern, sceneName, slot);
}

}
