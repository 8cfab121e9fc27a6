/*
 * Walks a value along its shape, builds an ordered JSON tree, and gives it out as text or CBOR.
 * Write chooses by the kind of shape and comes back to itself through collections, records, links
 * and boxed values. Whether `types` is set decides the style: with a registry, enumerations go by
 * name, vectors are arrays and the root record carries its "$type"; without one, they are numbers
 * and objects with named parts. `depth` is shared by the nested WriteRecord calls and bounds how
 * far they go.
 */
#include "Engine/Serialization/ValueWriter.h"

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Error.h"
#include "Engine/Serialization/GraphSerializer.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Kind = Shape::Kind;
using Node = ValueWriter::Node;

/// Less than the parser accepts, so that whatever is written can be read.
constexpr int MaximumDepth = 48;

// JSON has no numbers for these three, and the library would dump them as null, so they go as
// text.
Node WriteDouble(double value) {
    if (std::isfinite(value))
        return value;
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

/// Writes 0.1f as 0.1: the double that has the float's shortest digits, where that reads back as the same float.
Node WriteFloat(float value) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    double shortest = 0;
    std::from_chars(digits.data(), end, shortest);
    // NaN equals nothing, itself included, so it takes the second branch and still comes out as
    // "NaN".
    return WriteDouble(static_cast<float>(shortest) == value ? shortest : value);
}

/// An ordered object copies its members when it grows, so each is sized first.
Node ObjectOfSize(std::size_t size) {
    Node node = Node::object();
    node.get_ref<Node::object_t&>().reserve(size);
    return node;
}

template <class T>
T& As(void* value) {
    // Nothing is checked here: the shape's kind is the only word on what the pointer leads to.
    return *static_cast<T*>(value);
}

}

std::string ValueWriter::ToText(const Shape& shape, const void* value, int indent) {
    // Bytes that are not valid UTF-8 are replaced in the text; the default handler would throw on
    // them.
    return WriteRoot(shape, value).dump(indent, ' ', false, Node::error_handler_t::replace);
}

std::string ValueWriter::ToCbor(const Shape& shape, const void* value) {
    std::string bytes;
    Node::to_cbor(WriteRoot(shape, value), bytes);
    return bytes;
}

Node ValueWriter::WriteRoot(const Shape& shape, const void* value) {
    // Shapes serve reading too, and so take changeable values; nothing here changes one.
    void* root = const_cast<void*>(value);
    // A record at the root has no field around it to tell its type, so it is named here if it is
    // registered. Records nested as plain fields get no "$type".
    if (!types || shape.kind != Kind::Record)
        return Write(shape, root);
    const ClassInfo& info = shape.As<RecordShape>().info();
    return WriteRecord(info, root, types->Find(info.id));
}

Node ValueWriter::Write(const Shape& shape, void* value) {
    switch (shape.kind) {
    case Kind::Bool:
        return As<bool>(value);
    case Kind::Integer:
        return shape.As<IntegerShape>().get(value);
    case Kind::Enum: {
        const auto number = static_cast<int>(shape.As<IntegerShape>().get(value));
        const std::string_view name = shape.As<IntegerShape>().names().NameOf(number);
        // A value without a name, such as a combination that is not listed, falls back to its
        // number even when names are wanted.
        return types && !name.empty() ? Node(name) : Node(number);
    }
    case Kind::Float:
        return WriteFloat(As<float>(value));
    case Kind::Double:
        return WriteDouble(As<double>(value));
    case Kind::String:
        return As<std::string>(value);
    case Kind::Guid:
        return As<Guid>(value).ToString();
    case Kind::Vector2:
        return WriteParts({As<Vector2>(value).x, As<Vector2>(value).y}, "xy");
    case Kind::Vector3: {
        const auto& vector = As<Vector3>(value);
        return WriteParts({vector.x, vector.y, vector.z}, "xyz");
    }
    case Kind::Vector4: {
        const auto& vector = As<Vector4>(value);
        return WriteParts({vector.x, vector.y, vector.z, vector.w}, "xyzw");
    }
    case Kind::Quaternion: {
        const auto& rotation = As<Quaternion>(value);
        return WriteParts({rotation.x, rotation.y, rotation.z, rotation.w}, "xyzw");
    }
    case Kind::Color: {
        const auto& color = As<Color>(value);
        return WriteParts({color.r, color.g, color.b, color.a}, "rgba");
    }
    case Kind::List:
    case Kind::Map:
    case Kind::Optional:
        return WriteCollection(shape.As<CollectionShape>(), value);
    case Kind::Record:
        return WriteRecord(shape.As<RecordShape>().info(), value, nullptr);
    case Kind::Link:
        return WriteLink(shape.As<LinkShape>().get(value));
    case Kind::Boxed:
        return WriteBoxed(As<Boxed>(value));
    case Kind::Handlers:
        break;
    }
    throw Error("handlers cannot be written");
}

Node ValueWriter::WriteParts(std::initializer_list<float> parts, std::string_view names) const {
    // The node starts as null, and the first insertion settles what it is: push_back makes an
    // array, a key makes an object. Its size is also the index of the next letter, so parts 1 and
    // 2 with "xy" give [1.0, 2.0] or {"x": 1.0, "y": 2.0}.
    Node node;
    for (const float part : parts) {
        if (types)
            node.push_back(WriteFloat(part));
        else
            node[names.substr(node.size(), 1)] = WriteFloat(part);
    }
    return node;
}

Node ValueWriter::WriteCollection(const CollectionShape& shape, void* value) {
    if (shape.kind != Kind::Map) {
        Node list = Node::array();
        shape.forEach(value, [&](void*, void* element) { list.push_back(Write(*shape.element, element)); });
        if (shape.kind == Kind::List)
            return list;
        // An optional is visited as a list of at most one element: empty gives null, otherwise the
        // element stands without brackets.
        return list.empty() ? Node() : std::move(list[0]);
    }

    // Sorted, so that equal maps give equal files.
    std::map<std::string, Node> entries;
    shape.forEach(value, [&](void* key, void* element) {
        // JSON keys must be text, so a key that is not is dumped: 7 becomes "7". Sorting is by
        // that text, which puts "10" before "2".
        const Node name = Write(*shape.key, key);
        entries.emplace(name.is_string() ? name.get<std::string>() : name.dump(), Write(*shape.element, element));
    });
    Node node = ObjectOfSize(entries.size());
    for (auto& [name, element] : entries)
        node.get_ref<Node::object_t&>().emplace_back(name, std::move(element));
    return node;
}

Node ValueWriter::WriteRecord(const ClassInfo& info, void* object, const RegisteredType* type) {
    // Only records count: 48 within one another pass, and the 49th throws. An object that reaches
    // itself through links written in place would otherwise recurse until the stack ran out.
    if (++depth > MaximumDepth)
        throw Error("{} is nested too deeply to be written, or contains itself", info.name);
    Node node = ObjectOfSize(info.fields.size() + 1);
    if (type)
        node["$type"] = type->name;
    for (const FieldInfo& field : info.fields)
        node[field.name] = Write(*field.shape, field.In(object));
    --depth;
    return node;
}

Node ValueWriter::WriteLink(const Object* target) {
    if (!target)
        return nullptr;
    // The order matters: a GUID wins over an asset's path, and only what has neither is written
    // out in full, as a copy of its fields.
    if (const std::optional<Guid> guid = references ? references->CanReference(*target) : std::nullopt)
        return {{"$guid", guid->ToString()}};
    // An asset with an empty path has no file to point at, and goes on to be written in place.
    if (const auto* asset = dynamic_cast<const Asset*>(target); asset && !asset->Path().empty())
        return {{"$asset", asset->Path()}};
    // Throws without a registry, so the plain writer manages null links and assets with a path,
    // but no other objects.
    const RegisteredType& type = TypeOf(typeid(*target));
    if (!type.makeObject)
        throw Error("{} cannot be written: it has no GUID", target->DebugName());
    // The cast to `void*` gives the address of the most derived object, where the fields of its
    // class are counted from; the address of an Object base may differ.
    return WriteRecord(*type.Class(), dynamic_cast<void*>(const_cast<Object*>(target)), &type);
}

Node ValueWriter::WriteBoxed(Boxed& box) {
    if (!box.value.has_value())
        return nullptr;
    const RegisteredType& type = TypeOf(box.value.type());
    if (!type.unbox)
        throw Error("{} cannot be boxed: it is not a plain value or record", type.name);
    void* content = type.unbox(box.value);
    // A record's fields stand beside its "$type". A plain value has no members, so it goes under
    // "value": a boxed 5 gives {"$type": ..., "value": 5}.
    if (const ClassInfo* info = type.Class())
        return WriteRecord(*info, content, &type);
    return {{"$type", type.name}, {"value", Write(*type.shape, content)}};
}

const RegisteredType& ValueWriter::TypeOf(const std::type_info& type) const {
    const RegisteredType* registered = types ? types->Find(type) : nullptr;
    if (!registered)
        throw Error("{} cannot be written: it is not a registered type", TypeName(type));
    return *registered;
}

}
