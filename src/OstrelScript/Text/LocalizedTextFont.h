#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <map>

namespace Engine {
class Localization;
class Text;
struct Font;
}

namespace OstrelScript::Text {

/// A font for each locale code. A locale that is left out has the standard typeface.
using LocalizedTextFont = std::map<std::string, Engine::Handle<Engine::Font>>;
using TextFontEvent = Engine::Event<const Engine::Handle<Engine::Font>&>;

/// Gives texts the font of the selected language, when it is enabled and whenever that changes.
class LocalizeTextFontEventComponent final : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalizeTextFontEventComponent>& type);
    void Construct(Engine::Localization& languages) { localization = &languages; }

    TextFontEvent OnUpdateAsset;

private:
    void OnEnable() override;
    void OnDisable() override { localeChanged.Reset(); }
    void Refresh();

    LocalizedTextFont fonts;
    std::vector<Engine::Handle<Engine::Text>> texts;
    Engine::Localization* localization = nullptr;
    Engine::Subscription localeChanged;
};

}
