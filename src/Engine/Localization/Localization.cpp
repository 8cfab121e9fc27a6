/*
 * Finds texts by table and term, first in the selected locale and then in the fallback. The
 * constructor reads the list of locales and picks one; `Get` goes through `Find` to `LoadTable`,
 * which reads a file on first use and keeps it in `tables`. When both locales lack a term, `Get`
 * logs what `MissingFrom` makes of it and shows the reference itself. `selected` points into
 * `locales`, so that list must not change once the constructor has chosen.
 */
#include "Engine/Localization/Localization.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Files/Preferences.h"
#include "Engine/Serialization/PlainJson.h"
#include "Engine/Services/DeviceInfo.h"

#include <cctype>
#include <filesystem>
#include <set>

namespace Engine {

namespace {

constexpr std::string_view PreferenceKey = "SELECTED_LOCALE";

/// A missing file leaves the value empty. So does a damaged one, with an error, as the game can go on without it.
template <class T>
T ReadOrEmpty(const Assets& assets, const std::string& file) {
    try {
        // Only `Error` is caught; an exception of another type still reaches the caller.
        return assets.HasFile(file) ? PlainJson::Read<T>(assets.ReadFile(file)) : T();
    } catch (const Error& error) {
        Log::Error("{}: {}", file, error.what());
        return T();
    }
}

/// "ru_RU.UTF-8" as "ru-RU", dropping what follows the language and region.
std::string CodeOf(std::string_view systemLocale) {
    // Without either mark the search gives `npos`, and `substr` keeps the whole text.
    std::string code(systemLocale.substr(0, systemLocale.find_first_of(".@")));
    std::ranges::replace(code, '_', '-');
    return code;
}

// A code without a hyphen is its own language: "ru-RU" gives "ru", and "en" stays "en".
std::string_view LanguageOf(std::string_view code) {
    return code.substr(0, code.find('-'));
}

std::string TableFile(std::string_view code, std::string_view name) {
    return fmt::format("strings/{}/{}.json", code, name);
}

/// "; the nearest is "letter"", or nothing when none is near.
std::string Nearest(std::string_view wanted, const std::vector<std::string_view>& names) {
    const auto nearest = NearestName(wanted, names);
    return nearest ? fmt::format("; the nearest is \"{}\"", *nearest) : "";
}

bool IsSameText(std::string_view a, std::string_view b) {
    // `std::tolower` is undefined for negative values, which a plain `char` may hold, hence the
    // cast.
    const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// The locale of that language and region, else the first of that language; null for "C", "POSIX" or another.
const Locale* Matching(const std::vector<Locale>& locales, std::string_view systemLocale) {
    const std::string code = CodeOf(systemLocale);
    if (code.empty())
        return nullptr;
    const auto same = std::ranges::find_if(locales, [&](const Locale& each) { return IsSameText(each.code, code); });
    if (same != locales.end())
        return &*same;
    // With the locales "en" and "ru-RU", a device set to "en_GB.UTF-8" finds no "en-GB" above and
    // gets "en" here. Where several share the language, the order of the list decides.
    const auto language = std::ranges::find_if(
        locales, [&](const Locale& each) { return IsSameText(LanguageOf(each.code), LanguageOf(code)); });
    return language != locales.end() ? &*language : nullptr;
}

}

void LocalizedString::Describe(Type<LocalizedString>& type) {
    type.Field("table", &LocalizedString::table).Field("term", &LocalizedString::term);
}

LocalizedString LocalizedString::FromText(std::string_view text) {
    // Only the first slash divides: "ui/menu/title" is the term "menu/title" of the table "ui".
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return {"", std::string(text)};
    return {std::string(text.substr(0, slash)), std::string(text.substr(slash + 1))};
}

void Locale::Describe(Type<Locale>& type) {
    type.Field("code", &Locale::code).Field("name", &Locale::name);
}

Localization::Localization(const Assets& assets, Preferences& preferences, const DeviceInfo& device)
    : assets(assets),
      preferences(preferences),
      locales(ReadOrEmpty<std::vector<Locale>>(assets, "strings/locales.json")) {
    // Guarantees that `selected` is never null, even when the list of locales is missing or
    // damaged. It has to come before the lookups below, as growing the vector may move the locales
    // they point to.
    if (!FindLocale(FallbackCode))
        locales.push_back({std::string(FallbackCode), "English"});
    // A kept code that is no longer in the list gives null, and the choice falls to the device's
    // locale.
    const Locale* kept = FindLocale(preferences.GetString(PreferenceKey));
    const Locale* system = Matching(locales, device.locale);
    selected = kept ? kept : system ? system : FindLocale(FallbackCode);
}

const Locale* Localization::FindLocale(std::string_view code) const {
    const auto found = std::ranges::find(locales, code, &Locale::code);
    return found == locales.end() ? nullptr : &*found;
}

void Localization::SelectLocale(std::string_view code) {
    const Locale* locale = FindLocale(code);
    if (!locale)
        throw Error("There is no locale \"{}\"", code);
    // Kept even when it is already showing: a locale taken from the system is not a choice until the player makes it.
    preferences.SetString(PreferenceKey, locale->code);
    // Selecting the current locale again raises nothing. Loaded tables can stay, since they are
    // keyed by a path that includes the locale.
    if (std::exchange(selected, locale) != locale)
        OnLocaleChanged.Raise();
}

std::string Localization::Get(const LocalizedString& text) {
    if (text.IsEmpty())
        return {};
    if (const std::string* found = Find(text))
        return *found;
    // Equality of `LocalizedString` ignores the place, so it is compared separately; the same
    // missing term is then reported for each place that wrote it.
    const auto isReported = [&](const LocalizedString& one) {
        return one == text && one.WrittenPlace() == text.WrittenPlace();
    };
    if (std::ranges::none_of(reportedMissing, isReported)) {
        reportedMissing.push_back(text);
        const std::string& place = text.WrittenPlace();
        Log::Error("{}{}{}", place, place.empty() ? "" : ": ", MissingFrom(text, FallbackCode));
    }
    return text.ToString();
}

// Tells three cases apart: no locale has the table, the term is in no locale's version of it, or
// only this locale lacks the term. The first two also suggest a near name.
std::string Localization::MissingFrom(const LocalizedString& text, std::string_view code) {
    if (text.table.empty() || LoadTable(code, text.table).contains(text.term))
        return {};
    // Asks for the file rather than the loaded table, as `LoadTable` gives the same empty table
    // for a missing file and a damaged one.
    if (!InAnyLocale([&](std::string_view each) { return assets.HasFile(TableFile(each, text.table)); })) {
        // Must outlive the call to `Nearest`, which gets views of these strings.
        const std::vector<std::string> names = TableNames();
        return fmt::format("no term \"{}\": no locale has the table \"{}\"{}", text.term, text.table,
                           Nearest(text.table, {names.begin(), names.end()}));
    }
    std::string mistake = fmt::format("no term \"{}\" in {}", text.term, TableFile(code, text.table));
    // One that another locale has is not yet translated, rather than a slip.
    if (!InAnyLocale([&](std::string_view each) { return LoadTable(each, text.table).contains(text.term); })) {
        // These views point into the cached table, which stays in place while they are used.
        std::vector<std::string_view> terms;
        for (const auto& [term, unused] : LoadTable(code, text.table))
            terms.push_back(term);
        mistake += Nearest(text.term, terms);
    }
    return mistake;
}

bool Localization::InAnyLocale(const std::function<bool(std::string_view code)>& has) const {
    return std::ranges::any_of(locales, [&](const Locale& locale) { return has(locale.code); });
}

/// The tables that any locale has.
std::vector<std::string> Localization::TableNames() const {
    // The set merges tables that several locales share and puts the names in alphabetical order.
    std::set<std::string> names;
    for (const Locale& locale : locales) {
        const std::filesystem::path folder = "strings/" + locale.code;
        for (const std::filesystem::path file : assets.ListFiles(folder)) {
            // Files in deeper folders are passed over, because `TableFile` builds paths directly
            // under the locale's folder.
            if (file.parent_path() == folder && file.extension() == ".json")
                names.insert(file.stem());
        }
    }
    return {names.begin(), names.end()};
}

// A text that only the fallback locale has counts too, and so does any non-empty term without a
// table.
bool Localization::Has(const LocalizedString& text) {
    return !text.IsEmpty() && Find(text);
}

// For a text without a table the result points into `text` itself and lives no longer than it
// does; otherwise it points into the cache.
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
    // A failed read is cached as an empty table, so a damaged file is read and logged only once.
    // References handed out stay valid as more tables load, because a `std::map` does not move its
    // entries.
    const auto [entry, isNew] = tables.try_emplace(TableFile(code, name));
    if (isNew)
        entry->second = ReadOrEmpty<Table>(assets, entry->first);
    return entry->second;
}

}
