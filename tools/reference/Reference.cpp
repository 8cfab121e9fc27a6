/*
 * Builds a Markdown page about the registered types by making an object of each and reading its
 * fields through reflection, so the defaults shown are the ones the constructors set. `Add` picks
 * the table for an object and `Fields` writes its cell, calling `TypeText` and `DefaultText` per
 * field. `TypeText` goes down into collections and records, and on the way fills the tables of
 * records and choices. Those two are therefore complete only after the last type is added, and
 * `Write` composes the page after that. The tables are sorted maps, so rows come out by name.
 */
#include "Reference.h"

#include "Engine/App/Modules.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/Component.h"
#include "Engine/Serialization/ValueWriter.h"
#include "OstrelScript/Endpoint/IEndpoint.h"
#include "OstrelScript/Instructions/Conditions/Condition.h"
#include "OstrelScript/Instructions/IInstructionDefinition.h"
#include "OstrelScript/ZScript/FieldMarkers.h"
#include "Quenby/Types.h"

#include <cxxabi.h>
#include <fmt/ranges.h>
#include <regex>

namespace Tools {

using namespace Engine;
using namespace OstrelScript::ZScript;
using Kind = Shape::Kind;

namespace {

// The table at the end explains wording that is produced below: "term" by `RecordText`, "label" by
// `TypeText`, "parameter" and "value" by `ValueKind`, and the arrow by `LinkText`. Change them
// together.
constexpr std::string_view Introduction = R"(# Reference

Every instruction, condition and endpoint with its fields. [authoring.md](authoring.md) tells how to use them and
[content-format.md](content-format.md) how to write values. This page is made from the registered types: after changing
one, build the target `reference`.

A field is listed as `name`: type = default. Without a default it starts empty.

| Type | Written as |
|---|---|
| term | `"table/term"` of the string tables |
| label | the `LabelName` of a `Label` in the same script |
| parameter, as in "float parameter" | the value, read once; in an interpolation also the name of a state of its endpoint |
| value, as in "int value" | the value, or a link to a variable or an endpoint; where it is written to, the link |
| → `Class` | a `$ref`, an `$asset` or an object in place, of that class or interface |
)";

// A list of seven names or more moves to the table of choices.
constexpr std::size_t LongestChoiceInPlace = 6;

/// The cells of a table's second column by those of its first.
using Table = std::map<std::string, std::string>;

/// The namespace that the object's class is declared in.
std::string FamilyOf(const Object& object) {
    // The demangler allocates its result with `malloc`, hence `free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), &std::free);
    // Takes the name just before the class and skips an unnamed namespace between them: both
    // "A::B::C" and "A::B::(anonymous namespace)::C<int>" give "B". A class outside any namespace
    // matches nothing and gives an empty family.
    static const std::regex family(R"((\w+)::(\(anonymous namespace\)::)?\w+(<|$))");
    std::cmatch match;
    std::regex_search(name.get(), match, family);
    return match.str(1);
}

/// Spells the library types in a class's name as the documents do.
std::string PlainName(std::string name) {
    // Must run before `ValueKind`, whose patterns expect a single word as the argument:
    // "IValue<basic_string<char>>" would not match there, while "IValue<string>" becomes "string
    // value".
    static const std::pair<std::regex, const char*> spellings[] = {
        {std::regex(R"(vec<(\d), float[^>]*>)"), "Vector$1"},
        {std::regex(R"(qua<float[^>]*>)"), "Quaternion"},
        {std::regex(R"(basic_string<char>)"), "string"},
    };
    for (const auto& [pattern, spelling] : spellings)
        name = std::regex_replace(name, pattern, spelling);
    return name;
}

/// "float parameter" or "int value" for the classes that data writes as a plain value; else empty.
std::string ValueKind(const std::string& className) {
    // The parameter pattern tolerates further template arguments and the value pattern does not.
    // "InlineParameter<float>" gives "float parameter", "IVariable<int>" gives "int value", and
    // "List<int>" matches neither.
    static const std::regex parameter("(?:I|Inline)?Parameter<(\\w+).*");
    static const std::regex value("(?:IValue|I?Variable)<(\\w+)>");
    if (std::smatch match; std::regex_match(className, match, parameter))
        return match.str(1) + " parameter";
    if (std::smatch match; std::regex_match(className, match, value))
        return match.str(1) + " value";
    return {};
}

class ReferenceWriter {
public:
    // The registry has to be filled before `Write`, which walks it, and before `DefaultText`,
    // which looks up the classes of linked objects in it.
    ReferenceWriter() {
        RegisterModuleTypes(types);
        Quenby::RegisterGameTypes(types);
    }

    std::string Write() {
        for (const RegisteredType& type : types.All()) {
            // A type that can make neither a component nor an object has no defaults to read and
            // gets no row here. The made object serves for this one call; the tables keep text,
            // not pointers to it.
            if (type.makeComponent)
                Add(type, *type.makeComponent());
            else if (type.makeObject)
                Add(type, *type.makeObject());
        }
        std::string page = std::string(Introduction) + "\n## Instructions\n";
        for (const auto& [family, table] : instructions)
            page += Section("### " + family, "`$type` | Fields", table);
        return page + Section("## Conditions", "`$type` | Fields", conditions) +
               Section("## Endpoints", "`$type` | Fields", endpoints) +
               Section("## Records", "Record | Fields", records) + Section("## Choices", "Field | Values", choices);
    }

private:
    // An empty table still gets its heading and column row, so links to a section keep their
    // target.
    static std::string Section(std::string_view heading, std::string_view columns, const Table& table) {
        std::string text = fmt::format("\n{}\n\n| {} |\n|---|---|\n", heading, columns);
        for (const auto& [name, cell] : table)
            text += fmt::format("| `{}` | {} |\n", name, cell);
        return text;
    }

    void Add(const RegisteredType& type, Object& object) {
        using namespace OstrelScript;
        // The first interface that fits decides, so an instruction that is also a condition is
        // listed as an instruction. Objects with none of the three are passed over. Indexing by
        // family makes the table for a new family.
        Table* table = dynamic_cast<Instructions::IInstructionDefinition*>(&object) ? &instructions[FamilyOf(object)]
                       : dynamic_cast<ICondition*>(&object)                         ? &conditions
                       : dynamic_cast<IEndpoint<>*>(&object)                        ? &endpoints
                                                                                    : nullptr;
        if (!table)
            return;
        // The cast to `void*` yields the address of the complete object, which the fields are read
        // from; the address of the `Object` base may differ from it under multiple inheritance.
        std::string& cell = (*table)[type.name] = Fields(*type.Class(), dynamic_cast<void*>(&object));
        if (const auto* deprecated = dynamic_cast<Instructions::IDeprecated*>(&object))
            cell = fmt::format("Deprecated: use `{}`.<br>{}", deprecated->Replacement(), cell);
    }

    std::string Fields(const ClassInfo& type, void* object) {
        std::vector<std::string> lines;
        for (const FieldInfo& field : type.fields) {
            // The default must be read before `TypeText` runs, because describing a collection
            // there empties it.
            const std::string value = DefaultText(*field.shape, field.In(object));
            // A float field `speed` that starts at 1.5 gives "`speed`: float = `1.5`"; with an
            // empty default the part from the equals sign on is dropped. Lines are joined with a
            // break tag because a table cell cannot span lines.
            lines.push_back(fmt::format("`{}`: {}{}", field.name, TypeText(field, *field.shape, field.In(object)),
                                        value.empty() ? "" : " = `" + value + "`"));
        }
        return fmt::format("{}", fmt::join(lines, "<br>"));
    }

    // `field` stays the outer field while `shape` and `value` go inward, so a marker on a list of
    // strings makes it a "list of label". `value` must point to a live object of that shape, since
    // records and collections are entered through it.
    std::string TypeText(const FieldInfo& field, const Shape& shape, void* value) {
        switch (shape.kind) {
        case Kind::Integer:
            return "int";
        case Kind::String:
            return HasMarker<LabelDropdownAttribute>(field) ? "label" : "string";
        case Kind::Enum:
            return ChoiceText(field, shape.As<IntegerShape>().names());
        case Kind::List:
            return "list of " + ElementText(field, shape.As<CollectionShape>(), value);
        case Kind::Map:
            return "map to " + ElementText(field, shape.As<CollectionShape>(), value);
        case Kind::Optional:
            return "optional " + ElementText(field, shape.As<CollectionShape>(), value);
        case Kind::Record:
            return RecordText(shape.As<RecordShape>().info(), value);
        case Kind::Link:
            return LinkText(shape.As<LinkShape>().target());
        case Kind::Bool:
            return "bool";
        case Kind::Float:
        case Kind::Double:
            return "float";
        default:
            return EnumName(shape.kind);
        }
    }

    /// Only an element shows the defaults of a record, so this adds one. It leaves the collection empty.
    std::string ElementText(const FieldInfo& field, const CollectionShape& shape, void* collection) {
        std::string text;
        // The callback gets a freshly added element to describe, valid during the call, so the
        // text is built inside it. The first pointer is not used, so a map is described by its
        // elements alone.
        shape.add(collection, [&](void*, void* element) { text = TypeText(field, *shape.element, element); });
        shape.clear(collection);
        return text;
    }

    /// A long list is given once, under the name of its field.
    std::string ChoiceText(const FieldInfo& field, const EnumInfo& choice) {
        std::vector<std::string> names;
        for (const auto& [name, value] : choice.values)
            names.push_back('`' + name + '`');
        std::string text = fmt::format("{} of {}", choice.isFlags ? "any" : "one", fmt::join(names, ", "));
        // The first long list under a field's name takes the row. If another field of that name
        // has a different list, the comparison fails and its values are written in place, so the
        // link never leads to the wrong ones. Short lists are not stored, as the size is tested
        // first.
        if (names.size() > LongestChoiceInPlace && choices.try_emplace(field.name, text).first->second == text)
            return "[choice](#choices)";
        return text;
    }

    std::string RecordText(const ClassInfo& type, void* record) {
        // Comes first because a localized string is itself a record and would otherwise get a row
        // in the table.
        if (type.id == TypeId::Of<LocalizedString>())
            return "term";
        const std::string name = PlainName(type.name);
        if (const std::string plain = ValueKind(name); !plain.empty())
            return plain;
        // The row is entered empty before its fields are described, so a record that contains its
        // own type, say in a list, finds the name taken and the recursion ends. It also means that
        // the defaults in the row come from the first value met.
        if (records.try_emplace(name).second) {
            const std::string note =
                type.shorthand.empty() ? "" : "<br>May be written as just its `" + type.shorthand + "`.";
            records[name] = Fields(type, record) + note;
        }
        return "[`" + name + "`](#records)";
    }

    // Names the target without going into it, so objects that link to each other cannot cause
    // endless recursion.
    static std::string LinkText(TypeId target) {
        const std::string name = PlainName(target.Name());
        const std::string plain = ValueKind(name);
        return plain.empty() ? "→ `" + name + "`" : plain;
    }

    /// Empty for what starts empty, and for a record, whose own row has its defaults.
    std::string DefaultText(const Shape& shape, void* value) const {
        // A link shows the class of the object it starts with, or, if that class has a shorthand,
        // the default of the shorthand field, as data would write it. The class must be
        // registered, because the result of the lookup is used unchecked.
        if (shape.kind == Kind::Link) {
            auto* target = const_cast<Object*>(shape.As<LinkShape>().get(value));
            if (!target)
                return {};
            const RegisteredType& type = *types.Find(typeid(*target));
            return type.Class()->shorthand.empty() ? type.name : DefaultText(*type.shape, dynamic_cast<void*>(target));
        }
        if (shape.kind == Kind::Record) {
            const ClassInfo& type = shape.As<RecordShape>().info();
            // A record with a shorthand shows that one field's default, so a record whose
            // shorthand field starts at 2 shows as 2.
            const FieldInfo* shorthand = type.FindField(type.shorthand);
            return shorthand ? DefaultText(*shorthand->shape, shorthand->In(value)) : "";
        }
        if (shape.kind == Kind::Handlers)
            return {};
        const std::string text = ValueWriter(types, nullptr).ToText(shape, value, -1);
        // Matched against the whole text, so `[]` counts as empty and `[0]` does not.
        static const std::regex empty(R"(""|\[\]|\{\}|null)");
        // Shortens whole floats: "1.0" becomes "1" and "[0.0,2.5]" becomes "[0,2.5]", while "1.05"
        // stays, as no word ends after its zero.
        static const std::regex wholeNumber(R"(\.0\b)");
        return std::regex_match(text, empty) ? "" : std::regex_replace(text, wholeNumber, "");
    }

    TypeRegistry types;
    std::map<std::string, Table> instructions;
    Table conditions;
    Table endpoints;
    Table records;
    Table choices;
};

}

// Uses a new writer per call, so the registry and the tables start empty and no rows carry over.
std::string MakeReference() {
    return ReferenceWriter().Write();
}

}
