#pragma once

#include <string>
#include <string_view>

namespace Engine {

template <class T>
class Type;

/// Names a text of the string tables: "table/term" in data. `Localization::Get` gives the text.
struct LocalizedString {
    static void Describe(Type<LocalizedString>& type);
    /// A text without a slash names no table and stands for itself in every language, as a number or a name may.
    static LocalizedString FromText(std::string_view text);

    bool IsEmpty() const { return term.empty(); }
    /// As data writes it.
    std::string ToString() const { return table.empty() ? term : table + '/' + term; }

    bool operator==(const LocalizedString&) const = default;

    std::string table;
    std::string term;
};

}
