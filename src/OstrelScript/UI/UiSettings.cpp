/*
 * Registers the interface templates under the names by which asset data refers to them.
 */
#include "OstrelScript/UI/UiSettings.h"

#include "Engine/Assets/Template.h"
#include "Engine/Reflection/Type.h"

namespace OstrelScript {

// Each name is a string that the compiler does not compare with its member. Renaming a member
// alone therefore keeps the data's key, while changing the string means that data using the old
// key has to change too. A field added to the struct also needs an entry here, or reflection will
// not know of it.
void UiSettings::Describe(Engine::Type<UiSettings>& type) {
    type.Field("backArrowTemplate", &UiSettings::backArrowTemplate)
        .Field("inventoryTemplate", &UiSettings::inventoryTemplate)
        .Field("item3dTemplate", &UiSettings::item3dTemplate)
        .Field("itemInspectTemplate", &UiSettings::itemInspectTemplate)
        .Field("screenLocatorTemplate", &UiSettings::screenLocatorTemplate)
        .Field("menuTemplate", &UiSettings::menuTemplate)
        .Field("storeTemplate", &UiSettings::storeTemplate)
        .Field("storeTemplate_noKeys", &UiSettings::storeTemplate_noKeys)
        .Field("hintsMenuTemplate", &UiSettings::hintsMenuTemplate)
        .Field("hintViewTemplate", &UiSettings::hintViewTemplate)
        .Field("settingsTemplate", &UiSettings::settingsTemplate)
        .Field("screenMultiLocatorTemplate", &UiSettings::screenMultiLocatorTemplate)
        .Field("blackScreenTemplate", &UiSettings::blackScreenTemplate)
        .Field("reviewTemplate", &UiSettings::reviewTemplate)
        .Field("debugSaveTemplate", &UiSettings::debugSaveTemplate)
        .Field("playForAdDialogTemplate", &UiSettings::playForAdDialogTemplate)
        .Field("reportTemplate", &UiSettings::reportTemplate);
}

}
