/*
 * Writes and reads a value as plain JSON by handing its shape to ValueWriter and ValueReader.
 */
#include "Engine/Serialization/PlainJson.h"

#include "Engine/Serialization/ValueReader.h"
#include "Engine/Serialization/ValueWriter.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::string PlainJson::Write(const Shape& shape, const void* value) {
    return ValueWriter().ToText(shape, value, -1);
}

void PlainJson::Read(const Shape& shape, void* value, std::string_view text) {
    const Json root = ParseJson(text, "JSON");
    IdScope scope{root, "JSON"};
    // With no assets given, boxed values other than null fail.
    ValueReader(scope, {.ignoreUnknownFields = true}).Read(shape, value, root);
}

}
