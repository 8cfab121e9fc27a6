#pragma once

#include "Porvan/Photocamera/PhotoTaker.h"

#include <vector>

namespace Engine {
struct Folders;
}

namespace Porvan::Photocamera {

/// The photos of one scene, of which one is current. Whatever gives a sprite gives that of the current photo.
class IPhotoListManager {
public:
    virtual ~IPhotoListManager() = default;

    virtual Sprite Next() = 0;
    virtual Sprite Previous() = 0;
    /// When the list is full, it takes the place of the first. Null when no picture could be taken; a failed write
    /// throws. Either way the list and its files stay as they were.
    virtual Sprite NewPhoto() = 0;
    virtual std::pair<int, int> GetIndexAndCount() const = 0;
    virtual Sprite GetCurrentPhotoSprite() const = 0;
    virtual Sprite DeleteCurrentPhoto() = 0;
    /// Must come before any picture can be taken. An unreadable file is logged and skipped.
    virtual void LoadFromDisk(std::string sceneName, const OstrelScript::CameraView::SceneCameras& sceneCameras) = 0;
};

class PhotoListManager final : public IPhotoListManager {
public:
    static constexpr int maxPhotoCount = 10;

    PhotoListManager(PhotoTaker& photoTaker, const Engine::Folders& folders, Engine::FileStore& files,
                     const Engine::Graphics& graphics)
        : photoTaker(photoTaker), folders(folders), files(files), graphics(graphics) {}

    Sprite Next() override { return Move(1); }
    Sprite Previous() override { return Move(-1); }
    Sprite NewPhoto() override;
    std::pair<int, int> GetIndexAndCount() const override { return {current, Count()}; }
    Sprite GetCurrentPhotoSprite() const override;
    Sprite DeleteCurrentPhoto() override;
    void LoadFromDisk(std::string newSceneName, const OstrelScript::CameraView::SceneCameras& sceneCameras) override;

private:
    static constexpr std::string_view fileNamePattern = "/{0}_Photo_{1}.png";

    int Count() const { return static_cast<int>(photoList.size()); }
    Sprite Move(int step);
    int FreeSlot() const;
    std::string PathOf(int slot) const;

    PhotoTaker& photoTaker;
    const Engine::Folders& folders;
    Engine::FileStore& files;
    const Engine::Graphics& graphics;
    std::vector<Photo> photoList;
    std::string sceneName;
    int current = 0;
};

}
