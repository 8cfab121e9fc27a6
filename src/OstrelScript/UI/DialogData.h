#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "OstrelScript/Triggers/ITriggerSource.h"

namespace Engine {
class Random;
class Template;
class Texture;
}

namespace OstrelScript::UI {

/// All of a page but its text.
struct PageSetting {
    /// Shows an object made from `pageTemplate` in place of a character.
    bool useTemplate = false;
    Engine::Handle<Engine::Texture> character;
    bool isRightCharacter = false;
    /// "template" in data.
    Engine::Handle<Engine::Template> pageTemplate;
    /// Fired when the page is left.
    Engine::Handle<Triggers::ITriggerSource> trigger;

    static void Describe(Engine::Type<PageSetting>& type);
};

/// One page of a dialog or monolog. Data may write just its term.
struct DialogData : PageSetting {
    Engine::LocalizedString term;

    static void Describe(Engine::Type<DialogData>& type);
    std::string ToString() const;
};

/// A page with several texts to pick from. Data may write just their list.
struct DialogRandomData : PageSetting {
    std::vector<Engine::LocalizedString> terms;

    static void Describe(Engine::Type<DialogRandomData>& type);
    std::string ToString() const;

    /// Empty when there are no terms.
    Engine::LocalizedString GetRandomTerm(Engine::Random& random) const;
    DialogData GetDialogData(Engine::Random& random) const { return {*this, GetRandomTerm(random)}; }
};

}

namespace OstrelScript::LocalizationExtensions {

/// A term as descriptions show it. Of one that ends in "- name)" that is the name.
std::string SanitizeTerm(const Engine::LocalizedString* term);
/// Any one of the terms; empty when there are none.
Engine::LocalizedString PickTerm(const std::vector<Engine::LocalizedString>& terms, Engine::Random& random);

}
