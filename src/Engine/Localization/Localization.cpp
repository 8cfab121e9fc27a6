#include "Engine/Localization/Localization.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/Preferences.h"
#include "Engine/Serialization/PlainJson.h"

namespace Engine {

namespace {

constexpr std::string_view PreferenceKey = "SELECTED_LOCALE";

/// A missing file leaves the value empty. So does a damaged one, with an error, as the game can go on without it.
template <class T>
T ReadOrEmpty(const Assets& assets, const std::string& file) {
    try {
        return assets.HasFile(file) ? PlainJson::Read<T>(assets.ReadFile(file)) : T();
    } catch (const Error& error) {
        Log::Error("{}: {}", file, error.what());
        return T();
    }
}

}

void LocalizedString::Describe(Type<LocalizedString>& type) {
    type.Field("table", &LocalizedString::table).Field("term", &LocalizedString::term);
}

LocalizedString LocalizedString::FromText(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return {"", std::string(text)};
    return {std::string(text.substr(0, slash)), std::string(text.substr(slash + 1))};
}

void Locale::Describe(Type<Locale>& type) {
    type.Field("code", &Locale::code).Field("name", &Locale::name);
}

Localization::Localization(const Assets& assets, Preferences& preferences)
    : assets(assets),
      preferences(preferences),
      locales(ReadOrEmpty<std::vector<Locale>>(assets, "strings/locales.json")) {
    if (!FindLocale(FallbackCode))
        locales.push_back({std::string(FallbackCode), "English"});
    const Locale* kept = FindLocale(preferences.GetString(PreferenceKey));
    selected = kept ? kept : FindLocale(FallbackCode);
}

const Locale* Localization::FindLocale(std::string_view code) const {
    const auto found = std::ranges::find(locales, code, &Locale::code);
    return found == locales.end() ? nullptr : &*found;
}

void Localization::SelectLocale(std::string_view code) {
    const Locale* locale = FindLocale(code);
    if (!locale)
        throw Error("There is no locale \"{}\"", code);
    if (std::exchange(selected, locale) == locale)
        return;
    preferences.SetString(PreferenceKey, locale->code);
    OnLocaleChanged.Raise();
}

std::string Localization::Get(const LocalizedString& text) {
    if (text.IsEmpty())
        return {};
    if (const std::string* found = Find(text))
        return *found;
    if (std::ranges::find(reportedMissing, text) == reportedMissing.end()) {
        reportedMissing.push_back(text);
        Log::Error("strings/{}/{}.json: no term \"{}\"", FallbackCode, text.table, text.term);
    }
    return text.ToString();
}

bool Localization::Has(const LocalizedString& text) {
    return !text.IsEmpty() && Find(text);
}

const std::string* Localization::Find(const LocalizedString& text) {
    if (text.table.empty())
        return &text.term;
    for (const std::string_view code : {std::string_view(selected->code), FallbackCode}) {
        const Table& table = LoadTable(code, text.table);
        if (const auto found = table.find(text.term); found != table.end())
            return &found->second;
    }
    return nullptr;
}

const Localization::Table& Localization::LoadTable(std::string_view code, const std::string& name) {
    const auto [entry, isNew] = tables.try_emplace(fmt::format("strings/{}/{}.json", code, name));
    if (isNew)
        entry->second = ReadOrEmpty<Table>(assets, entry->first);
    return entry->second;
}

}
