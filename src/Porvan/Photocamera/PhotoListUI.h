/*
 * Connects the browser's buttons to an IPhotoListManager, which holds all the photo state; the
 * component itself keeps only its widgets and a pointer.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Porvan/Photocamera/PhotoListManager.h"

namespace Engine {
class Text;
class UIImage;
}

namespace Porvan::Photocamera {

/// The photo browser.
class PhotoListUI final : public Engine::Component {
public:
    static void Describe(Engine::Type<PhotoListUI>& type);
    // Must run before the component is enabled, because OnEnable already uses the pointer.
    void Construct(IPhotoListManager& photoListManager) { photos = &photoListManager; }

    void Next() { Show(photos->Next()); }
    void Previous() { Show(photos->Previous()); }
    void NewPhoto() { Show(photos->NewPhoto()); }
    void DeleteCurrentPhoto() { Show(photos->DeleteCurrentPhoto()); }
    void LoadCurrent() { Show(photos->GetCurrentPhotoSprite()); }

private:
    // Refreshes on each enabling, so changes made to the list while the browser was hidden show
    // up.
    void OnEnable() override { LoadCurrent(); }
    void Show(const Sprite& sprite);

    Engine::Handle<Engine::UIImage> currentProto;
    Engine::Handle<Engine::Text> photoCountText;
    IPhotoListManager* photos = nullptr;
};

}
