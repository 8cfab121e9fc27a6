#pragma once

#include "Engine/Reflection/TypeRegistry.h"

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class IReferenceResolver;

/// Turns anything that has a shape into JSON, with fields in their listed order.
class ValueWriter {
public:
    using Node = nlohmann::ordered_json;

    /// Writes plain JSON.
    ValueWriter() = default;
    /// Writes type names, links and enumerations by name.
    ValueWriter(const TypeRegistry& types, const IReferenceResolver* references)
        : types(&types), references(references) {}

    /// `indent` is -1 for one line.
    std::string ToText(const Shape& shape, const void* value, int indent);
    std::string ToCbor(const Shape& shape, const void* value);

private:
    Node WriteRoot(const Shape& shape, const void* value);
    Node Write(const Shape& shape, void* value);
    Node WriteParts(std::initializer_list<float> parts, std::string_view names) const;
    Node WriteCollection(const CollectionShape& shape, void* value);
    Node WriteRecord(const ClassInfo& info, void* object, const RegisteredType* type);
    Node WriteLink(const Object* target);
    Node WriteBoxed(Boxed& box);
    const RegisteredType& TypeOf(const std::type_info& type) const;

    const TypeRegistry* types = nullptr;
    const IReferenceResolver* references = nullptr;
    int depth = 0;
};

}
