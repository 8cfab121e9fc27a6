#pragma once

#include "OstrelScript/Values/Text.h"

#include <vector>

namespace ZView {

using OstrelScript::ToText;

/// The text forms of the records, joined by ";".
template <class Record>
std::string JoinTexts(const std::vector<Record>& records) {
    return OstrelScript::JoinTexts(records, ";");
}

}
