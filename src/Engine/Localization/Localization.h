#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Localization/LocalizedString.h"

#include <functional>
#include <map>
#include <vector>

namespace Engine {

class Assets;
class Preferences;
struct DeviceInfo;

struct Locale {
    static void Describe(Type<Locale>& type);

    /// Such as "en" or "ru-RU".
    std::string code;
    /// In its own language.
    std::string name;
};

/// The texts of content/strings/<locale>/<table>.json, each file one object from term to text.
class Localization {
public:
    /// Its texts stand in for those that the selected locale lacks.
    static constexpr std::string_view FallbackCode = "en";

    /// Starts with the locale that the player chose, or else with the one of the device's language, or else English.
    /// Only a choice is kept, so that a player who never chose follows the device.
    Localization(const Assets& assets, Preferences& preferences, const DeviceInfo& device);

    /// Those of content/strings/locales.json, in its order.
    const std::vector<Locale>& AvailableLocales() const { return locales; }
    /// Null when there is none with that code.
    const Locale* FindLocale(std::string_view code) const;
    const Locale& SelectedLocale() const { return *selected; }
    /// Keeps the choice for later runs. Throws when the locale is not available.
    void SelectLocale(std::string_view code);

    /// Empty for an empty reference. A term that English lacks too is logged as an error, once for each place that
    /// wrote it, and shows its name.
    std::string Get(const LocalizedString& text);
    bool Has(const LocalizedString& text);
    /// What the tables of that locale lack for the text, as a mistake says it, with the nearest where it is a slip:
    /// "no term "leter" in strings/en/garden.json; the nearest is "letter"", or "no term "letter": no locale has the
    /// table "gardn"; the nearest is "garden"". Empty when the locale has it.
    std::string MissingFrom(const LocalizedString& text, std::string_view code);

    /// Raised when another locale has been selected.
    Event<> OnLocaleChanged;

private:
    using Table = std::map<std::string, std::string>;

    const std::string* Find(const LocalizedString& text);
    const Table& LoadTable(std::string_view code, const std::string& name);
    bool InAnyLocale(const std::function<bool(std::string_view code)>& has) const;
    std::vector<std::string> TableNames() const;

    const Assets& assets;
    Preferences& preferences;
    std::vector<Locale> locales;
    const Locale* selected;
    /// By file; empty for one that is missing or damaged.
    std::map<std::string, Table> tables;
    std::vector<LocalizedString> reportedMissing;
};

}
