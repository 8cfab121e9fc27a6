/*
 * Looks up the selected locale's code in a font table and gives the result to its texts and to the
 * listeners of an event, once on enabling and again at every locale change until it is disabled.
 */
#include "OstrelScript/Text/LocalizedTextFont.h"

#include "Engine/Localization/Localization.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Text/Fonts.h"
#include "Engine/UI/Widgets/Text.h"

namespace OstrelScript::Text {

void LocalizeTextFontEventComponent::Describe(Engine::Type<LocalizeTextFontEventComponent>& type) {
    type.Field("fonts", &LocalizeTextFontEventComponent::fonts).Field("texts", &LocalizeTextFontEventComponent::texts);
}

void LocalizeTextFontEventComponent::OnEnable() {
    localeChanged = localization->OnLocaleChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void LocalizeTextFontEventComponent::Refresh() {
    const auto entry = fonts.find(localization->SelectedLocale().code);
    // A missing locale yields a null font, which is still passed on, so the previous language's
    // font does not stay.
    const Engine::Handle<Engine::Font> font = entry != fonts.end() ? entry->second : nullptr;
    for (const auto& text : texts)
        text->SetFont(font);
    OnUpdateAsset.Raise(font);
}

}
