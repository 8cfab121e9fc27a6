/*
 * Draws the current photo and its position in the list. Each button method first lets the photo
 * manager act and then hands the resulting sprite to Show, which reads the index and count
 * afterwards.
 */
#include "Porvan/Photocamera/PhotoListUI.h"

#include "Engine/Graphics/Texture.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/UIImage.h"

namespace Porvan::Photocamera {

void PhotoListUI::Describe(Engine::Type<PhotoListUI>& type) {
    type.Field("currentProto", &PhotoListUI::currentProto)
        .Field("photoCountText", &PhotoListUI::photoCountText)
        .Method("Next", &PhotoListUI::Next)
        .Method("Previous", &PhotoListUI::Previous)
        .Method("NewPhoto", &PhotoListUI::NewPhoto)
        .Method("DeleteCurrentPhoto", &PhotoListUI::DeleteCurrentPhoto)
        .Method("LoadCurrent", &PhotoListUI::LoadCurrent);
}

void PhotoListUI::Show(const Sprite& sprite) {
    currentProto->SetSprite(sprite);
    // Without a sprite it would show as a white panel.
    currentProto->SetEnabled(sprite != nullptr);
    const auto [index, count] = photos->GetIndexAndCount();
    // The index starts at 0, so the first of three reads "1/3". A null sprite, from an empty list
    // or a failed NewPhoto, gives the dashes.
    photoCountText->SetText(sprite ? fmt::format("{}/{}", index + 1, count) : "--/--");
}

}
