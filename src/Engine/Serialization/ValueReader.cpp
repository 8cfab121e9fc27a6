/*
 * Fills typed values from JSON by following their shapes: Read picks a reader by the shape's kind,
 * and records, fields and collections call back into Read for what they hold. Each Step puts a
 * node on the `steps` stack, and failures name the innermost one, or the node that MoveTo went to
 * when there is none. ReadObject only queues an object's onLoaded, so Finish has to be called
 * after the reading to run it.
 */
#include "Engine/Serialization/ValueReader.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Serialization/WrittenPlace.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Kind = Shape::Kind;

/// Links can chain what the file itself does not nest.
constexpr std::size_t MaximumSteps = 256;

bool IsMark(std::string_view name) {
    return name == "$type" || name == "$id" || name == "$comment";
}

/// Names every handle of a record, so that one left out of the file can still say which it is.
void NameHandles(const ClassInfo& info, void* object) {
    for (const FieldInfo& field : info.fields) {
        if (field.shape->kind == Kind::Record)
            NameHandles(field.shape->As<RecordShape>().info(), field.In(object));
        else if (field.shape->kind == Kind::Link && field.shape->As<LinkShape>().setFieldName)
            field.shape->As<LinkShape>().setFieldName(field.In(object), field.fullName.c_str());
    }
}

// A number written as 3.0 is refused, and so is one above the range of long long, which would
// otherwise wrap: 18446744073709551615 would become -1.
std::optional<long long> AsInteger(const Json& node) {
    if (!node.is_number_integer() ||
        (node.is_number_unsigned() && !std::in_range<long long>(node.get<std::uint64_t>())))
        return std::nullopt;
    return node.get<long long>();
}

/// "; the nearest is "size"", or nothing when no name is near.
std::string Nearest(std::string_view name, std::span<const std::string_view> known) {
    const auto nearest = NearestName(name, known);
    return nearest ? fmt::format("; the nearest is \"{}\"", *nearest) : "";
}

template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

}

// The check comes before the push: when a constructor throws, its destructor does not run, so
// nothing would pop the entry.
ValueReader::Step::Step(ValueReader& reader, const Json& node) : reader(reader) {
    if (reader.steps.size() >= MaximumSteps)
        reader.Fail("nested too deeply");
    reader.steps.push_back({reader.scope, &node});
}

void ValueReader::MoveTo(IdScope& newScope, const Json& node) {
    scope = &newScope;
    at = &node;
}

std::string ValueReader::PlaceText() const {
    const Place place = steps.empty() ? Place{scope, at} : steps.back();
    return FindWrittenPlace(*place.scope, *place.node).text;
}

void ValueReader::Fail(std::string_view message) const {
    throw Error("{}: {}", PlaceText(), message);
}

void ValueReader::FailUnknown(std::string_view kind, std::string_view name, std::string_view owner,
                              std::span<const std::string_view> known) const {
    std::string message = fmt::format("no {} \"{}\"", kind, name);
    if (!owner.empty())
        message.append(" in ").append(owner);
    if (const std::string nearest = Nearest(name, known); !nearest.empty())
        message += nearest;
    else if (known.empty())
        message += ", which has none";
    else
        message += fmt::format(", which has \"{}\"", fmt::join(known, "\", \""));
    Fail(message);
}

void ValueReader::Expect(bool isRight, std::string_view expected, const Json& found) const {
    if (!isRight)
        Fail(fmt::format("expected {}, found {}", expected, Describe(found)));
}

Assets& ValueReader::GetAssets() const {
    if (!options.assets)
        Fail("plain JSON holds no links and no boxed values");
    return *options.assets;
}

// `value` must point at a live object of the type the shape describes, as the casts here are
// unchecked. Reading writes straight into it, so a failure part way leaves earlier fields already
// changed.
void ValueReader::Read(const Shape& shape, void* value, const Json& node) {
    switch (shape.kind) {
    case Kind::Bool:
        Expect(node.is_boolean(), "true or false", node);
        As<bool>(value) = node.get<bool>();
        break;
    case Kind::Integer:
        ReadInteger(shape.As<IntegerShape>(), value, node);
        break;
    case Kind::Enum:
        ReadEnum(shape.As<IntegerShape>(), value, node);
        break;
    case Kind::Float:
        As<float>(value) = ReadFloat(node);
        break;
    case Kind::Double:
        As<double>(value) = ReadDouble(node);
        break;
    case Kind::String:
        As<std::string>(value) = ReadText(node);
        break;
    case Kind::Guid: {
        const auto guid = Guid::TryParse(ReadText(node));
        Expect(guid.has_value(), "a GUID", node);
        As<Guid>(value) = guid.value_or(Guid());
        break;
    }
    case Kind::Vector2:
        As<Vector2>(value) = ReadParts(node, "xy");
        break;
    case Kind::Vector3:
        As<Vector3>(value) = ReadParts(node, "xyz");
        break;
    case Kind::Vector4:
        As<Vector4>(value) = ReadParts(node, "xyzw");
        break;
    case Kind::Quaternion: {
        // Keeps out a lone number, which ReadParts would spread over all parts.
        Expect(node.is_structured(), "three angles or a quaternion", node);
        // Four parts are a quaternion, written x, y, z, w though the constructor takes w first.
        // Any other count is read as angles, where ReadParts insists on three.
        const bool isEuler = node.size() != 4;
        const Vector4 parts = ReadParts(node, isEuler ? "xyz" : "xyzw");
        As<Quaternion>(value) = isEuler ? FromEuler(parts) : Quaternion(parts.w, parts.x, parts.y, parts.z);
        break;
    }
    case Kind::Color:
        As<Color>(value) = ReadColor(node);
        break;
    case Kind::List:
    case Kind::Map:
    case Kind::Optional:
        ReadCollection(shape.As<CollectionShape>(), value, node);
        break;
    case Kind::Record: {
        const ClassInfo& info = shape.As<RecordShape>().info();
        ReadRecord(info, value, node);
        // A record held as a value has its onLoaded run at once, while ReadObject leaves it for
        // Finish.
        if (info.onLoaded)
            Placed([&] { info.onLoaded(value); });
        break;
    }
    case Kind::Link:
        ReadLink(shape.As<LinkShape>(), value, node);
        break;
    case Kind::Boxed:
        ReadBoxed(As<Boxed>(value), node);
        break;
    case Kind::Handlers: {
        std::vector<Handler>& list = As<Handlers>(value).list;
        list.clear();
        if (!node.is_array())
            return list.push_back(ReadHandler(node));
        for (const Json& handler : node) {
            const Step step(*this, handler);
            list.push_back(ReadHandler(handler));
        }
        break;
    }
    }
}

std::string_view ValueReader::ReadText(const Json& node) {
    Expect(node.is_string(), "a text", node);
    return node.get_ref<const std::string&>();
}

void ValueReader::ReadInteger(const IntegerShape& shape, void* value, const Json& node) {
    const std::optional<long long> number = AsInteger(node);
    // The range is checked before the value is touched: with 0 to 255, both -1 and 256 fail and
    // the old value stays.
    if (!number || *number < shape.lowest || *number > shape.highest)
        Fail(fmt::format("expected a whole number from {} to {}, found {}", shape.lowest, shape.highest,
                         Describe(node)));
    shape.set(value, *number);
}

void ValueReader::ReadEnum(const IntegerShape& shape, void* value, const Json& node) {
    const EnumInfo& info = shape.names();
    const auto readOne = [&](const Json& one) {
        const std::optional<long long> number =
            one.is_string() ? std::optional<long long>(info.ValueOf(ReadText(one))) : AsInteger(one);
        if (!number || !info.Allows(*number)) {
            std::vector<std::string_view> names;
            for (const auto& [name, unused] : info.values)
                names.push_back(name);
            Fail(fmt::format("expected one of {}, found {}{}", fmt::join(names, ", "), Describe(one),
                             one.is_string() ? Nearest(ReadText(one), names) : ""));
        }
        return *number;
    };
    if (!info.isFlags || !node.is_array())
        return shape.set(value, readOne(node));
    // Each flag is checked alone and then joined, so flags 1 and 4 give 5; an empty list gives 0
    // without a check.
    long long flags = 0;
    for (const Json& flag : node)
        flags |= readOne(flag);
    shape.set(value, flags);
}

double ValueReader::ReadDouble(const Json& node) {
    if (node.is_number())
        return node.get<double>();
    if (node == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    Expect(node == "Infinity" || node == "-Infinity", "a number", node);
    return std::numeric_limits<double>::infinity() * (node == "Infinity" ? 1 : -1);
}

float ValueReader::ReadFloat(const Json& node) {
    const double wide = ReadDouble(node);
    const auto narrow = static_cast<float>(wide);
    // 1e39 fits a double but turns infinite as a float, and is refused. A written "Infinity" is
    // infinite in both and passes, as does "NaN".
    Expect(std::isinf(narrow) == std::isinf(wide), "a smaller number", node);
    return narrow;
}

// `names` gives both the count and the member letters, so an object must hold exactly those. Parts
// beyond them keep what `parts` came with: "rgb" over Vector4(1) leaves alpha at 1. A lone number
// ignores that and fills all four.
Vector4 ValueReader::ReadParts(const Json& node, std::string_view names, Vector4 parts) {
    if (node.is_number())
        return Vector4(ReadFloat(node));
    if (!node.is_structured() || node.size() != names.size())
        Fail(fmt::format("expected {} numbers, found {}", names.size(), Describe(node)));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Json* part = node.is_array() ? &node[i] : FindMember(node, names.substr(i, 1));
        if (!part)
            Fail(fmt::format("\"{}\" is missing", names[i]));
        parts[static_cast<int>(i)] = ReadFloat(*part);
    }
    return parts;
}

Color ValueReader::ReadColor(const Json& node) {
    // ReadParts is reached only for a list or an object, so a lone number is no colour. Any size
    // but 3 asks for four parts.
    if (node.is_structured()) {
        const Vector4 parts = ReadParts(node, node.size() == 3 ? "rgb" : "rgba", Vector4(1));
        return {parts.r, parts.g, parts.b, parts.a};
    }
    const std::optional<Color> color = node.is_string() ? Color::FromHex(ReadText(node)) : std::nullopt;
    Expect(color.has_value(), R"(a colour such as "#c08040" or [r, g, b, a])", node);
    return color.value_or(Color());
}

void ValueReader::ReadCollection(const CollectionShape& shape, void* value, const Json& node) {
    const auto add = [&](const Json& element, const std::string* key) {
        // shape.add calls this back with the places of the new key and element. Only maps pass a
        // key; for the others `newKey` is left alone.
        const auto fill = [&](void* newKey, void* newElement) {
            if (key)
                ReadKey(*shape.key, newKey, *key);
            Read(*shape.element, newElement, element);
        };
        shape.add(value, std::ref(fill));
    };

    // What the file gives replaces the old contents instead of adding to them, so reading a value
    // again does not double its list.
    shape.clear(value);
    if (shape.kind == Kind::Optional) {
        if (!node.is_null())
            add(node, nullptr);
    } else if (shape.kind == Kind::List && shape.element->kind == Kind::Float && node.is_number()) {
        // As for a vector, one number may stand alone.
        add(node, nullptr);
    } else if (shape.kind == Kind::List) {
        Expect(node.is_array(), "a list", node);
        for (std::size_t i = 0; i < node.size(); ++i) {
            const Step step(*this, node[i]);
            add(node[i], nullptr);
        }
    } else {
        Expect(node.is_object(), "an object", node);
        for (const auto& [key, element] : node.get_ref<const Json::object_t&>()) {
            const Step step(*this, element);
            if (key != "$comment")
                add(element, &key);
        }
    }
}

// Member names are text in JSON, so one that is a whole number from end to end is turned back into
// a number: "12" becomes 12, while "12a" and numbers too big for long long stay text. A string key
// keeps "12" as it is. The result goes through Read and its checks like any other value.
void ValueReader::ReadKey(const Shape& shape, void* key, const std::string& text) {
    long long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    const bool isNumber = shape.kind != Kind::String && failure == std::errc{} && stop == end;
    Read(shape, key, isNumber ? Json(number) : Json(text));
}

// Fills a record in one of three ways: from a text through fromText, whole into its shorthand
// field, or member by member. Fields the node does not mention keep what the object held, which
// lets an override be read on top of an earlier reading.
void ValueReader::ReadRecord(const ClassInfo& info, void* object, const Json& node, std::string_view ownMember) {
    NameHandles(info, object);
    const bool isText = node.is_string() && info.fromText;
    if (isText)
        Placed([&] { info.fromText(object, ReadText(node)); });
    // After the text, which makes the whole value anew.
    if (info.setWrittenPlace)
        info.setWrittenPlace(object, PlaceText());
    if (isText)
        return;

    if (!node.is_object() || node.contains("$ref") || node.contains("$asset")) {
        // A link object is not a set of fields, so it goes to the shorthand field like a bare
        // value. No Step is needed, since the node stays the same.
        const FieldInfo* shorthand = info.FindField(info.shorthand);
        if (!shorthand)
            Fail(fmt::format("expected the fields of {}, found {}", info.name,
                             node.is_object() ? "a link" : Describe(node)));
        return ReadField(*shorthand, object, node);
    }

    // The members come sorted by name, since nlohmann keeps an object in a std::map, so fields are
    // not read in the order of the class.
    for (const auto& [name, member] : node.get_ref<const Json::object_t&>()) {
        // An unknown name is an error unless it is a mark, the options let it pass, or the caller
        // named its own member and the name is that or "$guid".
        if (const FieldInfo* field = info.FindField(name)) {
            const Step step(*this, member);
            ReadField(*field, object, member);
        } else if (!IsMark(name) && !options.ignoreUnknownFields &&
                   (ownMember.empty() || (name != ownMember && name != "$guid"))) {
            const RegisteredType* type = options.assets ? options.assets->Types().Find(info.id) : nullptr;
            std::vector<std::string_view> known;
            for (const FieldInfo& field : info.fields)
                known.push_back(field.name);
            if (!ownMember.empty())
                known.push_back(ownMember);
            FailUnknown("field", name, type ? type->name : info.name, known);
        }
    }
}

void ValueReader::ReadField(const FieldInfo& field, void* object, const Json& node) {
    // Nested reads set their own field, so the outer one is put back for the elements that follow.
    const FieldInfo* outerField = std::exchange(currentField, &field);
    Read(*field.shape, field.In(object), node);
    currentField = outerField;
}

void ValueReader::ReadObject(const RegisteredType& type, Object& object, const Json& node, std::string_view ownMember) {
    const ClassInfo& info = *type.Class();
    // Fields are found from the start of the complete object, and an Object base need not sit
    // there; dynamic_cast to void* gives that start.
    void* whole = dynamic_cast<void*>(&object);
    ReadRecord(info, whole, node, ownMember);
    // An overridden component is read more than once.
    if (info.onLoaded && std::ranges::find(loaded, whole, &Loaded::object) == loaded.end())
        loaded.push_back({whole, info.onLoaded, {scope, &node}});
}

void ValueReader::Finish() {
    // Taking the list out first empties the queue, so a second Finish repeats nothing. The reader
    // has moved on by now, which is why each entry brings its own place.
    for (const Loaded& one : std::exchange(loaded, {})) {
        try {
            one.onLoaded(one.object);
        } catch (const std::exception& exception) {
            throw Error("{}: {}", FindWrittenPlace(*one.place.scope, *one.place.node).text, exception.what());
        }
    }
}

const RegisteredType& ValueReader::ReadType(const Json& node, std::string_view expected) {
    const Json* name = FindMember(node, "$type");
    Expect(name != nullptr, R"(an object with a "$type")", node);
    const TypeRegistry& types = GetAssets().Types();
    const RegisteredType* type = types.Find(ReadText(*name));
    if (!type) {
        // A generic class goes by its own name too.
        std::vector<std::string_view> known;
        // Cuts "Curve<float>" to "Curve"; without a '<', find gives npos and the whole name stays.
        for (const RegisteredType& one : types.All())
            known.push_back(std::string_view(one.name).substr(0, one.name.find('<')));
        // Too many to list: when none is near, say what kind was wanted.
        const std::string nearest = Nearest(ReadText(*name), known);
        Fail(fmt::format("no class \"{}\"{}", ReadText(*name),
                         !nearest.empty() || expected.empty() ? nearest : fmt::format("; expected {}", expected)));
    }
    return *type;
}

void ValueReader::ReadBoxed(Boxed& box, const Json& node) {
    box = {};
    if (node.is_null())
        return;
    const RegisteredType& type = ReadType(node, "a plain value or record");
    if (!type.unbox)
        Fail(fmt::format("{} is not a plain value or record", type.name));
    // A class has its fields beside "$type", which IsMark lets through; a plain value has no room
    // for that and sits under "value".
    const Json* content = type.Class() ? &node : FindMember(node, "value");
    if (!content)
        Fail("\"value\" is missing");
    Read(*type.shape, type.unbox(box.value), *content);
}

}
