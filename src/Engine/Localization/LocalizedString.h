#pragma once

#include "Engine/Reflection/WrittenAt.h"

#include <string>
#include <string_view>

namespace Engine {

template <class T>
class Type;

/// Names a text of the string tables: "table/term" in data. `Localization::Get` gives the text. Where data wrote it is
/// kept, so that a term that the tables lack is named there.
struct LocalizedString : WrittenAt {
    static void Describe(Type<LocalizedString>& type);
    /// A text without a slash names no table and stands for itself in every language, as a number or a name may.
    static LocalizedString FromText(std::string_view text);

    LocalizedString() = default;
    LocalizedString(std::string table, std::string term) : table(std::move(table)), term(std::move(term)) {}

    bool IsEmpty() const { return term.empty(); }
    /// As data writes it.
    std::string ToString() const { return table.empty() ? term : table + '/' + term; }

    /// The same text wherever it was written.
    bool operator==(const LocalizedString& other) const { return table == other.table && term == other.term; }

    std::string table;
    std::string term;
};

}
