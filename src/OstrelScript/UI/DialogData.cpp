/*
 * Describes dialog pages to the reflection layer, turns localized terms into short labels and
 * picks a term at random. Both kinds of page take their settings from one base and differ in
 * holding a single term or a list.
 */
#include "OstrelScript/UI/DialogData.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Reflection/Type.h"

namespace OstrelScript::UI {

using namespace LocalizationExtensions;

// The word template is a C++ keyword, so the member cannot carry the name that the data uses.
void PageSetting::Describe(Engine::Type<PageSetting>& type) {
    type.Field("useTemplate", &PageSetting::useTemplate)
        .Field("character", &PageSetting::character)
        .Field("isRightCharacter", &PageSetting::isRightCharacter)
        .Field("template", &PageSetting::pageTemplate)
        .Field("trigger", &PageSetting::trigger);
}

void DialogData::Describe(Engine::Type<DialogData>& type) {
    type.Field("term", &DialogData::term).Base<PageSetting>().Shorthand("term");
}

std::string DialogData::ToString() const {
    return SanitizeTerm(term.IsEmpty() ? nullptr : &term);
}

void DialogRandomData::Describe(Engine::Type<DialogRandomData>& type) {
    type.Field("terms", &DialogRandomData::terms).Base<PageSetting>().Shorthand("terms");
}

std::string DialogRandomData::ToString() const {
    return terms.empty() ? "No terms" : SanitizeTerm(&terms.front());
}

Engine::LocalizedString DialogRandomData::GetRandomTerm(Engine::Random& random) const {
    return PickTerm(terms, random);
}

}

namespace OstrelScript::LocalizationExtensions {

std::string SanitizeTerm(const Engine::LocalizedString* term) {
    if (!term)
        return "NO_TERM";
    std::string text = term->ToString();
    if (text.empty())
        return "EMPTY_TERM";
    const std::size_t dash = text.rfind('-');
    // Without a dash, or with its last one in first place, there is no name to cut out and the
    // text is returned whole.
    if (dash == 0 || dash == std::string::npos)
        return text;

    // In "(7 - Anna)" the dash is at 3: the pop drops the closing bracket, and erasing 5
    // characters drops everything through the space after the dash, which leaves "Anna".
    text.pop_back();
    text.erase(0, dash + 2);
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text;
}

Engine::LocalizedString PickTerm(const std::vector<Engine::LocalizedString>& terms, Engine::Random& random) {
    if (terms.empty())
        return {};
    // This needs Range to leave out its upper bound: with three terms the index must be 0, 1 or 2.
    return terms[static_cast<std::size_t>(random.Range(0, static_cast<int>(terms.size())))];
}

}
