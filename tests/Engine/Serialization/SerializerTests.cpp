/*
 * Sends values through the graph serializer in both its formats and through the plain JSON writer,
 * and compares what comes back. Entry and Save describe their fields for reflection, and Save
 * gathers the hard cases: boxed values, awkward floats and links to objects. A resolver stands
 * between links and guids, so the same bytes can be read against a different object than the one
 * written. Damaged or mismatched input has to end in an Error.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Serialization/GraphSerializer.h"
#include "Engine/Serialization/PlainJson.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

using Format = GraphSerializer::Format;

enum class Sides { Left = 1, Right = 2, Top = 64 };
// Marks Sides as a set of bits, so Sides{3} is Left with Right although no enumerator has that
// value.
[[maybe_unused]] constexpr bool IsFlags(Sides) {
    return true;
}

struct Item : Asset {};

struct Entry {
    static void Describe(Type<Entry>& type) {
        type.Field("ticks", &Entry::ticks).Field("at", &Entry::at).Field("sides", &Entry::sides);
        type.Field("flags", &Entry::flags);
    }
    bool operator==(const Entry&) const = default;

    std::int64_t ticks = 0;
    Vector2 at;
    Sides sides = Sides::Left;
    std::vector<bool> flags;
};

struct Save {
    static void Describe(Type<Save>& type) {
        type.Field("entries", &Save::entries).Field("floats", &Save::floats).Field("links", &Save::links);
    }

    std::map<Guid, Boxed> entries;
    std::vector<float> floats;
    std::vector<Handle<Object>> links;
};

struct OneObject : IReferenceResolver {
    // The object known at the time of the call is the one that gets the guid; for others the empty
    // result leaves the link to be written some other way, or not at all.
    std::optional<Guid> CanReference(const Object& object) const override {
        return &object == known ? std::optional(Guid{1, 2}) : std::nullopt;
    }
    Object* TryResolveReference(const Guid& guid) const override { return guid == Guid{1, 2} ? known : nullptr; }

    Object* known = nullptr;
};

class Serializer : public testing::Test {
protected:
    // The world is declared before the serializer reference because that reference is resolved
    // from it. Entry needs a registered name to be boxed, and Item to be named by "$type" in the
    // content file.
    Testing::TestWorld world{{.registerTypes = [](TypeRegistry& types) {
        types.Add<Entry>("Entry");
        types.Add<Item>("Item");
    }}};
    const GraphSerializer& serializer = world.Resolve<GraphSerializer>();
    // The tick count lies above 2^53, where neighbouring doubles are 128 apart here, so a detour
    // through double would lose the final 1.
    const Entry entry{638'000'000'000'000'001, {0.1f, -2}, Sides{3}, {true, false}};
};

TEST_F(Serializer, BothFormsBringBackValuesExactlyAndLinksByGuidOrPath) {
    world.AddContent("key.json", R"({"$type": "Item"})");
    Item& item = world.Resolve<Assets>().Load<Item>("key");
    Object before, after;
    OneObject resolver;
    const Save save{{{Guid{1}, Boxed(entry)}, {Guid{2}, Boxed(7)}, {Guid{3}, Boxed(std::string("Дверь"))}},
                    {0.1f, 7.038531e-26f, -0.0f, std::numeric_limits<float>::max(), -INFINITY, NAN},
                    {before, item, nullptr}};

    for (const Format format : {Format::Json, Format::Binary}) {
        resolver.known = &before;
        const std::string bytes = serializer.Write(save, {format, &resolver});
        // Swapping the known object between writing and reading proves that the link travels as a
        // guid: what was written for "before" must come back as "after".
        resolver.known = &after;
        const auto read = serializer.Read<Save>(bytes, {format, &resolver});

        EXPECT_EQ(read.entries.at(Guid{1}).As<Entry>(), entry);
        EXPECT_EQ(read.entries.at(Guid{2}).As<int>(), 7);
        EXPECT_EQ(read.entries.at(Guid{3}).As<std::string>(), "Дверь");
        EXPECT_THROW(read.entries.at(Guid{2}).As<float>(), Error);
        ASSERT_EQ(read.floats.size(), save.floats.size());
        // Bits are compared because NaN differs from itself and -0.0 equals 0.0, so == would fail
        // on the first and miss a lost sign on the second.
        for (std::size_t i = 0; i < save.floats.size(); ++i)
            EXPECT_EQ(std::bit_cast<int>(read.floats[i]), std::bit_cast<int>(save.floats[i])) << save.floats[i];
        EXPECT_THAT(read.links, testing::ElementsAre(&after, &item, nullptr));
        // Without a resolver the guid cannot be turned into an object, and the link reads as null
        // instead of failing.
        EXPECT_FALSE(serializer.Read<Save>(bytes, {format}).links.at(0));
    }
}

TEST_F(Serializer, DamagedInputIsAnErrorAndNeverACrash) {
    for (const Format format : {Format::Json, Format::Binary}) {
        const std::string whole = serializer.Write(Save{{{Guid{1}, Boxed(entry)}}}, {format});
        // Each proper prefix is tried, from the empty string to the text short of its last byte.
        for (std::size_t size = 0; size < whole.size(); ++size)
            EXPECT_THROW(serializer.Read<Save>(whole.substr(0, size), {format}), Error) << size;
        // A million opening brackets would nest a million arrays, so a reader that recurses
        // without a limit would exhaust the stack instead of throwing.
        for (const char opener : {'[', '\x81', '\x7f', '\xc1'})
            EXPECT_THROW(serializer.Read<Save>(std::string(1'000'000, opener), {format}), Error);
    }
    // The type is registered, but it is not the Save that was asked for.
    EXPECT_THROW(serializer.Read<Save>(R"({"$type": "Entry"})", {}), Error);
    // 4 cannot be built from the bits 1, 2 and 64.
    EXPECT_THROW(serializer.Read<Entry>(R"({"sides": 4})", {}), Error);
    EXPECT_THROW(serializer.Read<Entry>(R"({"newer": 4})", {}), Error);
    EXPECT_NO_THROW(serializer.Read<Entry>(R"({"newer": 4})", {.ignoreUnknownFields = true}));
}

TEST_F(Serializer, PlainJsonIsOneLineInFieldOrder) {
    const std::string text = PlainJson::Write(entry);

    // No "$type" is written here, flags appear as their number, and 0.1f takes its short form
    // rather than the digits of the nearest double.
    EXPECT_EQ(text, R"({"ticks":638000000000000001,"at":{"x":0.1,"y":-2.0},"sides":3,"flags":[true,false]})");
    EXPECT_EQ(PlainJson::Read<Entry>(text), entry);
    // The plain reader skips unknown fields without an option and also takes flags as a list of
    // names: 2 | 64 is 66.
    EXPECT_EQ(PlainJson::Read<Entry>(R"({"other": 1, "sides": ["Right", "Top"]})").sides, Sides{66});
}

}
}
