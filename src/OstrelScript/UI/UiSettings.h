/*
 * Holds a handle for each template in one asset, with Describe exposing them to reflection.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"

namespace Engine {
// Declared only, so that code including this header does not depend on the template's full
// definition; the source file includes that.
class Template;
template <class>
class Type;
}

namespace OstrelScript {

/// The templates that the installers make the user interface from.
struct UiSettings final : Engine::Asset {
    Engine::Handle<Engine::Template> backArrowTemplate;
    Engine::Handle<Engine::Template> inventoryTemplate;
    Engine::Handle<Engine::Template> item3dTemplate;
    Engine::Handle<Engine::Template> itemInspectTemplate;
    Engine::Handle<Engine::Template> screenLocatorTemplate;
    Engine::Handle<Engine::Template> menuTemplate;
    // The two store templates are independent entries: setting one does not fill in the other, and
    // nothing here chooses between them.
    Engine::Handle<Engine::Template> storeTemplate;
    Engine::Handle<Engine::Template> storeTemplate_noKeys;
    Engine::Handle<Engine::Template> hintsMenuTemplate;
    Engine::Handle<Engine::Template> hintViewTemplate;
    Engine::Handle<Engine::Template> settingsTemplate;
    Engine::Handle<Engine::Template> screenMultiLocatorTemplate;
    Engine::Handle<Engine::Template> blackScreenTemplate;
    Engine::Handle<Engine::Template> reviewTemplate;
    Engine::Handle<Engine::Template> debugSaveTemplate;
    Engine::Handle<Engine::Template> playForAdDialogTemplate;
    Engine::Handle<Engine::Template> reportTemplate;

    static void Describe(Engine::Type<UiSettings>& type);
};

}
