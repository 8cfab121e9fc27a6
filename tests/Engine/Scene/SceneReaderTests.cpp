/*
 * Checks how scene and template files become objects: links by $id, shared assets, templates with
 * overrides and parameters, and the wording of errors. A small family of types gives the reader
 * something to fill in: a component with many kinds of field, a plain value object behind an
 * interface, and an asset. Tests put JSON files into the test world, load a scene that uses them,
 * and then inspect the objects or the exact message. Names belong to the file that writes them,
 * and several tests reuse one name in different files to prove it.
 */
#include "Engine/Assets/AssetPrefetch.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

// The values leave a gap, so a number such as 3 lies between the two and still has to be refused.
enum class Mood { Calm, Cross = 7 };

struct IAmount {
    virtual ~IAmount() = default;
    virtual float Amount() const = 0;
};

// Just the float version is an IAmount; the int version derives from std::monostate in its place.
// A file writes "Fixed" without the argument, so the reader has to choose the version that suits
// the field. Amount overrides something in one version only, which is why it cannot be marked
// override.
template <class T>
struct Fixed : Object, std::conditional_t<std::is_same_v<T, float>, IAmount, std::monostate> {
    // The shorthand lets a bare number stand for the whole object: 4 in a list of amounts reads as
    // a Fixed with the value 4.
    static void Describe(Type<Fixed>& type) { type.Field("value", &Fixed::value).Shorthand("value"); }
    virtual float Amount() const { return static_cast<float>(value); } // NOLINT(modernize-use-override)

    T value{};
};

struct Note : Asset {
    static void Describe(Type<Note>& type) { type.Field("next", &Note::next); }

    // Lets assets link to one another, even in a circle.
    Handle<Note> next;
};

struct Dial : Component, IAmount {
    static void Describe(Type<Dial>& type) { type.Field("turns", &Dial::turns).Method("Turn", &Dial::Turn); }
    float Amount() const override { return static_cast<float>(turns); }
    void Turn(int by) { turns += by; }
    // Runs once the fields have been filled in and refuses a value that is a proper int but makes
    // no sense for this component.
    void OnLoaded() const {
        if (turns < 0)
            throw Error("turns cannot be negative");
    }

    int turns = 0;
};

struct Panel : Dial {
    static void Describe(Type<Panel>& type) {
        // Naming the base brings in the fields and methods described for Dial, so a Panel accepts
        // "turns" and can be the target of "Turn".
        type.Base<Dial>().Field("amounts", &Panel::amounts).Field("where", &Panel::where).Field("note", &Panel::note);
        type.Field("mood", &Panel::mood).Field("onUse", &Panel::onUse);
    }

    std::vector<Handle<IAmount>> amounts;
    Handle<Transform> where;
    Handle<Note> note;
    Mood mood = Mood::Calm;
    Handlers onUse;
};

// Put on an object by the hook below, so that a test can see which Guid the reader worked out for
// it.
struct Marked : Component {
    Guid guid;
};

class SceneReader : public testing::Test {
protected:
    Testing::TestWorld world{{.registerTypes = [](TypeRegistry& types) {
        types.Add<Dial>("Dial");
        types.Add<Panel>("Panel");
        types.Add<Note>("Note");
        // Registered under a different spelling of the argument, next to the float version, so two
        // classes answer to the short name "Fixed".
        types.Add<Fixed<int>>("Fixed<an int>");
        types.Add<Fixed<float>>("Fixed<float>");
        // An object without a $type in an IAmount field becomes a Fixed<float>, so its mistakes
        // are reported against that class.
        types.SetDefault<IAmount, Fixed<float>>();
        types.SetGuidHook(
            [](SceneObject& owner, Object&, const Guid& guid) { owner.AddComponent<Marked>().guid = guid; });
    }}};
};

TEST_F(SceneReader, LinksPointAnywhereInTheFileAndToSharedAssets) {
    // The two notes point at each other. Loading must hand out the note already being read when
    // the circle closes, or it would never end.
    world.AddContent("a.json", R"({"$type": "Note", "next": {"$asset": "b"}})");
    world.AddContent("b.json", R"({"$type": "Note", "next": {"$asset": "a"}})");
    // "later" is used in the list before the entry that declares it, and "dial" belongs to an
    // object further down, so links can be settled only after the whole file is read. Some links
    // name an object where a component is wanted, or the reverse.
    world.Load(R"([
        {"name": "P", "components": [{"$type": "Panel", "turns": 1, "mood": 7, "note": {"$asset": "a"},
            "where": {"$ref": "dial"},
            "amounts": [{"$ref": "dial"}, {"$ref": "d"}, {"$ref": "later"}, 4, {"$type": "Fixed", "$id": "later", "value": 3}],
            "onUse": [{"target": {"$ref": "d"}, "method": "Turn"},
                      {"target": {"$ref": "dial"}, "method": "SetActive", "argument": false}]}]},
        {"name": "D", "$id": "d", "components": [{"$type": "Dial", "$id": "dial", "turns": 2}]}])");
    const auto& panel = world.Get<Panel>("P");

    std::vector<float> amounts;
    for (const auto& amount : panel.amounts)
        amounts.push_back(amount->Amount());
    // In order: the dial by its own $id, the same dial found through its object, the entry
    // declared later, the bare 4, and that later entry in its own place.
    EXPECT_THAT(amounts, testing::ElementsAre(2, 2, 3, 4, 3));
    EXPECT_EQ(panel.amounts[2], panel.amounts[4]);
    EXPECT_EQ(panel.turns, 1);
    EXPECT_EQ(panel.mood, Mood::Cross);
    // The link names the Dial, but the field wants a Transform, so it gets the one of the dial's
    // object.
    EXPECT_EQ(panel.where, &world.Object("D").GetTransform());
    EXPECT_EQ(panel.note->next->next, &world.Resolve<Assets>().Load<Note>("a"));

    // "Turn" has no argument in the file and takes the 5 given here, so 2 becomes 7. "SetActive"
    // has its own, false, and ignores the 5.
    panel.onUse.Invoke(5);
    EXPECT_EQ(world.Get<Dial>("D").turns, 7);
    EXPECT_FALSE(world.Object("D").IsActiveSelf());
}

TEST_F(SceneReader, InstancesOfATemplateHaveTheirOwnIdsOverridesAndGuids) {
    // "outside" is not declared in this template. It is looked up where the template is used, so
    // both instances find the panel in the scene.
    world.AddContent("box.json", R"({"name": "Box", "scale": 2, "children": [{"name": "Lid", "$id": "lid",
        "components": [{"$type": "Panel", "$id": "panel", "$guid": "lid", "turns": 1, "amounts": [{"$ref": "outside"}]}]}]})");
    world.Load(R"([
        {"name": "Left", "$id": "left", "$template": "box",
         "$overrides": {"lid": {"position": [0, 1, 0]}, "panel": {"turns": 5}}},
        {"$template": "box", "components": [{"$type": "Panel", "$id": "outside", "turns": 9, "where": {"$ref": "left/lid"},
                                             "$guid": "0c7d6f0e-5b0a-4f55-9a53-2f6f1d6e7a11"}]}])");

    // The lid's override moves it to y = 1 under a box scaled by 2, hence 2 in the world. The link
    // reaches into the other instance through that instance's $id, "left".
    EXPECT_THAT(world.Get<Panel>("Box").where->Position(), Testing::IsAt(0, 2, 0));
    EXPECT_EQ(world.Get<Panel>("Left/Lid").turns, 5);
    EXPECT_EQ(world.Get<Panel>("Box/Lid").turns, 1);
    EXPECT_EQ(world.Get<Panel>("Left/Lid").amounts.at(0)->Amount(), 9);
    // A $guid that already is a Guid is kept as written. A plain name such as "lid" gets the path
    // of its instance in front, which is the instance's $id or, without one, the template's name,
    // so two boxes never share a Guid.
    EXPECT_EQ(world.Get<Marked>("Box").guid.ToString(), "0c7d6f0e-5b0a-4f55-9a53-2f6f1d6e7a11");
    EXPECT_EQ(world.Get<Marked>("Box/Lid").guid, Guid::FromName("box/lid"));
    EXPECT_EQ(world.Get<Marked>("Left/Lid").guid, Guid::FromName("left/lid"));
    // Saves are filed under these, so the mapping must never change.
    EXPECT_EQ(Guid::FromName("a").ToString(), "d228cb69-6f1a-8caf-7891-2b704e4a8964");
}

TEST_F(SceneReader, AnIdDeclaredInAnOverrideBelongsToTheFileThatWritesIt) {
    world.AddContent("box.json", R"({"name": "Box", "children": [{"name": "Lid", "$id": "lid"}]})");
    // "knob" is declared in this file although it ends up on an object of the box. This file
    // therefore calls it "knob", while the box's own "lid" needs the prefix and is "box/lid".
    world.AddContent("cupboard.json", R"({"name": "Cupboard", "children": [{"$id": "box", "$template": "box",
        "$overrides": {"lid": {"components": [{"$type": "Dial", "$id": "knob", "turns": 4}]}}}],
        "components": [{"$type": "Panel", "amounts": [{"$ref": "knob"}], "where": {"$ref": "box/lid"}}]})");
    // Seen from the scene, both gain the prefix "cup": "cup/knob", without "box" in between, and
    // "cup/box/lid".
    world.Load(R"([{"name": "Cup", "$id": "cup", "$template": "cupboard"}, {"name": "Outside", "components": [
        {"$type": "Panel", "amounts": [{"$ref": "cup/knob"}], "where": {"$ref": "cup/box/lid"}}]}])");

    for (const char* user : {"Cup", "Outside"}) {
        EXPECT_EQ(world.Get<Panel>(user).amounts.at(0).Get(), &world.Get<Dial>("Cup/Box/Lid")) << user;
        EXPECT_EQ(world.Get<Panel>(user).where, &world.Object("Cup/Box/Lid").GetTransform()) << user;
    }
}

TEST_F(SceneReader, ParametersAreFilledInAndTheirLinksMeanWhatTheyDoWhereTheyAreWritten) {
    // "@turns" is replaced by one value, while "@more..." puts the items of a list in its place.
    // With the default empty list the amounts are just 2 and 3.
    world.AddContent("box.json", R"({"$parameters": {"turns": 1, "more": []}, "components": [
        {"$type": "Panel", "$id": "panel", "turns": "@turns", "amounts": [2, "@more...", 3]}]})");
    // Passes its own parameter on inside a list meant for the inner template, so an argument
    // written in the scene travels through two files before it is read. This file also declares a
    // "panel", as does the box.
    world.AddContent("crate.json", R"({"$parameters": {"extra": 4}, "components": [{"$type": "Panel", "$id": "panel"}],
        "children": [{"name": "Inner", "$template": "box", "$with": {"turns": 7, "more": ["@extra", 5]}}]})");
    // The same arguments as below, where "panel" is another.
    world.AddContent("pair.json", R"({"children": [{"components": [{"$type": "Panel", "$id": "panel", "turns": 6}]},
        {"$template": "crate", "$with": {"extra": {"$ref": "panel"}}}]})");
    world.Load(R"([
        {"name": "Plain", "$template": "box"},
        {"name": "Outside", "components": [{"$type": "Panel", "$id": "panel", "turns": 9}]},
        {"name": "Crate", "$template": "crate", "$with": {"extra": {"$ref": "panel"}}},
        {"$template": "pair"}])");
    const auto amountsOf = [&](const char* path) {
        std::vector<float> amounts;
        for (const auto& amount : world.Get<Panel>(path).amounts)
            amounts.push_back(amount->Amount());
        return amounts;
    };

    EXPECT_EQ(world.Get<Panel>("Plain").turns, 1);
    EXPECT_THAT(amountsOf("Plain"), testing::ElementsAre(2, 3));
    EXPECT_EQ(world.Get<Panel>("Crate/Inner").turns, 7);
    // 2 and 3 come from the box, 5 from the crate, and the 9 is the turns of the scene's own
    // "panel". Had the link been looked up where it is finally read, it would have found the panel
    // of the box or the crate.
    EXPECT_THAT(amountsOf("Crate/Inner"), testing::ElementsAre(2, 9, 5, 3));
    // The same link written in the pair file means that file's panel, whose turns are 6.
    EXPECT_THAT(amountsOf("pair/crate/Inner"), testing::ElementsAre(2, 6, 5, 3));
    // Made directly, with no arguments given, the template uses its defaults.
    EXPECT_EQ(world.GetScene().Instantiate(world.Resolve<Assets>().Load<Template>("box")).GetComponent<Panel>()->turns,
              1);
}

TEST_F(SceneReader, AMistakeNamesTheFileThePlaceAndWhatWasExpected) {
    // Includes itself, so the reader has to notice the circle and stop with an error in place of
    // descending without end.
    world.AddContent("loop.json", R"({"name": "L", "children": [{"$template": "loop"}]})");
    world.AddContent("shelf.json", R"({"$parameters": {"things": []}, "children": ["@things..."]})");
    world.AddContent("bad.json", R"({"$type": "Note", "nxt": 1})");
    // Wraps the given fields in a scene with one object, which has the $id "a", so a link to "a"
    // finds an object and not a Note.
    const auto panel = [](std::string_view fields) {
        return fmt::format(R"([{{"name": "A", "$id": "a", "components": [{{"$type": "Panel", {}}}]}}])", fields);
    };
    // Pairs a scene with a part of the message it must produce. The 5000 brackets check that deep
    // nesting ends in an error and not in an exhausted stack. 3000000000 is a whole number but
    // more than an int holds. The asset paths that climb out of the content folder or start at the
    // root are refused for their form. The broken note is loaded twice, and the second attempt has
    // to fail in the same way as the first.
    const std::pair<std::string, std::string> cases[]{
        {R"([{"name": )", "scenes/Test.json: parse error at line 1"},
        {std::string(5000, '['), "scenes/Test.json: malformed or nested too deeply"},
        {R"([{"name": "A", "postion": 1}])", R"(scenes/Test.json: A: no field "postion" in a scene object)"},
        {R"([{"name": "A", "position": [1, 2]}])", "A.position: expected 3 numbers, found a list of 2"},
        {R"([{"name": "A", "layer": 40}])", "A: expected a layer from 0 to 31"},
        {R"([{"name": "A", "components": [{"$type": "Nope"}]}])", R"(A/Nope: no class "Nope")"},
        {R"([{"name": "A", "components": [{"$type": "Note"}]}])", "A/Note: Note is not a component"},
        {R"([{"$id": "x"}, {"name": "B", "$id": "x"}])", R"(B: the $id "x" is used twice)"},
        {R"([{"$template": "loop"}])", R"(the template "loop" includes itself)"},
        {R"([{"name": "A", "$template": "shelf", "$with": {"thing": []}}])", R"(A.$with.thing: no parameter "thing")"},
        {R"([{"name": "A", "$template": "shelf", "$with": {"things": 1}}])",
         R"(A.$with.things: "@things..." needs a list)"},
        {R"([{"name": "A", "$with": {}}])", R"(A: "$with" needs a "$template")"},
        {panel(R"("amounts": [1, {"valu": 1}])"), R"(A/Panel.amounts[1]: no field "valu" in Fixed<float>)"},
        {panel(R"("turns": 1.5)"), "A/Panel.turns: expected a whole number"},
        {panel(R"("turns": 3000000000)"), "A/Panel.turns: expected a whole number"},
        {panel(R"("turns": -1)"), "scenes/Test.json: A/Panel: turns cannot be negative"},
        {panel(R"("mood": 3)"), "A/Panel.mood: expected one of Calm, Cross, found 3"},
        {panel(R"("note": {"$ref": "b"})"), R"(A/Panel.note: nothing has the $id "b")"},
        {panel(R"("note": {"$ref": "a"})"), "A/Panel.note: expected Note, found SceneObject"},
        {panel(R"("note": {"$asset": "../secret"})"), "is not a path inside the content folder"},
        {panel(R"("note": {"$asset": "/etc/passwd"})"), "is not a path inside the content folder"},
        {panel(R"("note": {"$asset": "none"})"), "A/Panel.note: none.json: no such file"},
        {panel(R"("note": {"$asset": "bad"})"), R"(A/Panel.note: bad.json: no field "nxt" in Note)"},
        {panel(R"("note": {"$asset": "bad"})"), R"(bad.json: no field "nxt")"}, // A broken asset is not kept.
        {panel(R"("onUse": {"target": {"$ref": "a"}, "method": "Spin"})"), R"(A/Panel.onUse: no method "Spin")"},
    };
    // The scenes share one world, so a failed load must also leave it fit for the next.
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { world.Load(mistake.first); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(mistake.second)));
}

TEST_F(SceneReader, AMistakeIsNamedWhereItWasWrittenWithTheTemplatesItWentThrough) {
    // The arguments are read deep inside this file but written elsewhere, and errors have to point
    // at the place of writing. "then" is placed behind a first item, so its item 0 is item 1 of
    // the amounts; messages must still say then[0].
    world.AddContent("pickup.json", R"({"name": "Pickup", "$parameters": {"then": [], "mood": "Calm", "turns": 1,
        "note": null}, "components": [{"$type": "Panel", "$id": "panel", "mood": "@mood", "turns": "@turns",
        "note": "@note", "amounts": [1, "@then..."]}]})");
    // Holds its mistake in the arguments it gives. A scene that uses the desk is not to blame, so
    // the message starts with this file.
    world.AddContent("desk.json", R"({"name": "Desk", "children": [
        {"name": "Can", "$template": "pickup", "$with": {"then": [{"$type": "Fixed", "valu": 1}]}}]})");
    // Hands its own list on unchanged as the whole argument. An error in an item is traced back to
    // the scene's "extra", past both templates.
    world.AddContent("shelf.json", R"({"name": "Shelf", "$parameters": {"extra": []}, "children": [
        {"name": "Jar", "$template": "pickup", "$with": {"then": "@extra"}}]})");
    world.AddContent("lamp.json", R"({"name": "Lamp", "children": [{"name": "Bulb", "$id": "bulb",
        "components": [{"$type": "Dial", "turns": 1}]}]})");
    // Uses its parameter inside an override for another template, so a bad value from the scene
    // passes through two files by a different way than "$with".
    world.AddContent("wrap.json", R"({"name": "Wrap", "$parameters": {"turns": 1}, "children": [{"name": "In",
        "$template": "lamp", "$overrides": {"bulb": {"components": [{"$type": "Dial", "turns": "@turns"}]}}}]})");
    world.AddContent("brokenLamp.json",
                     R"({"name": "Lamp", "children": [{"components": [{"$type": "Dial", "turnz": 1}]}]})");
    // The default itself is wrong. When no argument replaces it, the blame falls on the
    // $parameters entry of this file.
    world.AddContent("moody.json",
                     R"({"$parameters": {"mood": 3}, "components": [{"$type": "Panel", "mood": "@mood"}]})");
    // The faulty item stands second in this file, so the message says amounts[1], even when two
    // items are put in ahead of it and it becomes the third of the finished list.
    world.AddContent("tail.json", R"({"$parameters": {"then": []}, "components": [{"$type": "Panel",
        "amounts": ["@then...", {"$type": "Fixed", "valu": 9}]}]})");
    // The "../" looks a name up in the file that uses this template. The suggested correction has
    // to carry the same prefix to be usable here.
    world.AddContent("reach.json",
                     R"({"name": "Reach", "components": [{"$type": "Panel", "where": {"$ref": "../lidSwng"}}]})");
    // An asset next to a template with a similar name. For "notes/papr" in a note field
    // "notes/paper" is suggested; for "notes/paperr" as a template it is "notes/pape", although
    // "paper" is closer in spelling. Suggestions are limited to files of the kind that is wanted.
    world.AddContent("notes/paper.json", R"({"$type": "Note"})");
    world.AddContent("notes/pape.json", R"({"name": "Pape"})");
    // Differs from the missing "notes/hatch" by one letter and shares its folder, yet the same
    // name in "boxes" is preferred.
    world.AddContent("notes/latch.json", R"({"name": "Latch"})");
    world.AddContent("boxes/hatch.json", R"({"name": "Hatch"})");
    const std::string whole = "expected a whole number from -2147483648 to 2147483647";
    // Pairs a scene with its full message: the file where the mistake was written, the place in
    // that file, then in brackets the templates the value went through, and at the end what was
    // wrong. A near name is offered only if one is close enough; "zzz" gets the list of fields and
    // "Qqqq" the kind of class that was expected. A link that is one step too long,
    // "chest/lidSwing", is answered with the name as it is known in that file, "lidSwing".
    const std::pair<std::string, std::string> cases[]{
        // Written where it is read.
        {R"([{"name": "A", "components": [{"$type": "Panel", "amounts": [{"$type": "Fixed", "valu": 1}]}]}])",
         R"(scenes/Test.json: A/Panel.amounts[0]: no field "valu" in Fixed<float>; the nearest is "value")"},
        {R"([{"name": "A", "components": [{"$type": "Dial", "zzz": 1}]}])",
         R"(scenes/Test.json: A/Dial: no field "zzz" in Dial, which has "turns", "enabled")"},
        {R"([{"name": "A", "postion": 1}])",
         R"(scenes/Test.json: A: no field "postion" in a scene object; the nearest is "position")"},
        {R"([{"name": "Hall", "children": [{"$template": "brokenLamp"}]}])",
         R"(brokenLamp.json: Lamp.children[0]/Dial: no field "turnz" in Dial; the nearest is "turns")"},
        {R"([{"$template": "tail", "$with": {"then": [1, 2]}}])",
         R"(tail.json: tail/Panel.amounts[1]: no field "valu" in Fixed<float>; the nearest is "value")"},
        {R"([{"$template": "moody"}])", "moody.json: moody.$parameters.mood: expected one of Calm, Cross, found 3"},
        // Given to a template.
        {R"([{"name": "Can", "$template": "pickup", "$with": {"then": [{"$type": "Fixed", "valu": 1}]}}])",
         R"(scenes/Test.json: Can.$with.then[0] (in pickup.json): no field "valu" in Fixed<float>; the nearest is "value")"},
        {R"([{"name": "Room", "children": [{"$template": "desk"}]}])",
         R"(desk.json: Desk/Can.$with.then[0] (in pickup.json): no field "valu" in Fixed<float>; the nearest is "value")"},
        {R"([{"name": "S", "$template": "shelf", "$with": {"extra": [2, {"$type": "Fixed", "valu": 1}]}}])",
         R"(scenes/Test.json: S.$with.extra[1] (in shelf.json, then pickup.json): no field "valu" in Fixed<float>; the nearest is "value")"},
        {R"([{"name": "Can", "$template": "pickup", "$with": {"then": [{"$type": "Fixd"}]}}])",
         R"(scenes/Test.json: Can.$with.then[0] (in pickup.json): no class "Fixd"; the nearest is "Fixed")"},
        {R"([{"name": "Can", "$template": "pickup", "$with": {"then": [{"$type": "Qqqq"}]}}])",
         R"(scenes/Test.json: Can.$with.then[0] (in pickup.json): no class "Qqqq"; expected a kind of IAmount)"},
        {R"([{"name": "A", "components": [{"$type": "Qqqq"}]}])",
         R"(scenes/Test.json: A/Qqqq: no class "Qqqq"; expected a component)"},
        {R"([{"name": "Can", "$template": "pickup", "$with": {"mood": "Crss"}}])",
         R"(scenes/Test.json: Can.$with.mood (in pickup.json): expected one of Calm, Cross, found "Crss"; the nearest is "Cross")"},
        {R"([{"name": "Can", "$template": "pickup", "$with": {"then": [{"$ref": "lidSwng"}]}}])",
         R"(scenes/Test.json: Can.$with.then[0] (in pickup.json): nothing has the $id "lidSwng")"},
        {R"([{"name": "Can", "$template": "pickup", "$with": {"note": {"$asset": "gone"}}}])",
         "scenes/Test.json: Can.$with.note (in pickup.json): gone.json: no such file"},
        {R"([{"name": "Hall", "children": [{"$template": "pickup", "$with": {"turns": "x"}}]}])",
         R"(scenes/Test.json: Hall/pickup.$with.turns (in pickup.json): )" + whole + R"(, found "x")"},
        {R"([{"name": "Can", "$template": "pickup", "$with": {"then": 1}}])",
         R"(scenes/Test.json: Can.$with.then: "@then..." needs a list, found 1)"},
        {R"([{"name": "S", "$template": "shelf", "$with": {"extr": []}}])",
         R"(scenes/Test.json: S.$with.extr: no parameter "extr" in shelf.json; the nearest is "extra")"},
        {R"([{"name": "Hall", "children": [{"$template": "gone"}]}])",
         "scenes/Test.json: Hall/gone.$template: gone.json: no such file"},
        // What is not there comes with the nearest that is, as it would be written there.
        {R"([{"name": "Lid", "$id": "lidSwing"}, {"name": "A", "components": [{"$type": "Panel", "where": {"$ref": "lidSwng"}}]}])",
         R"(scenes/Test.json: A/Panel.where: nothing has the $id "lidSwng"; the nearest is "lidSwing")"},
        {R"([{"name": "Lid", "$id": "lidSwing"}, {"name": "Can", "$template": "pickup", "$with": {"then": [{"$ref": "lidSwng"}]}}])",
         R"(scenes/Test.json: Can.$with.then[0] (in pickup.json): nothing has the $id "lidSwng"; the nearest is "lidSwing")"},
        {R"([{"$id": "can", "$template": "pickup", "$with": {"then": [{"$ref": "panl"}]}}])",
         R"(scenes/Test.json: pickup.$with.then[0] (in pickup.json): nothing has the $id "panl"; the nearest is "can/panel")"},
        {R"([{"name": "Lid", "$id": "lidSwing"}, {"$template": "reach"}])",
         R"(reach.json: Reach/Panel.where: nothing has the $id "../lidSwng"; the nearest is "../lidSwing")"},
        {R"([{"$id": "chest", "$template": "lamp", "$overrides": {"bulb": {"components": [{"$type": "Dial", "$id": "lidSwing"}]}}},
            {"name": "A", "components": [{"$type": "Panel", "where": {"$ref": "chest/lidSwing"}}]}])",
         R"(scenes/Test.json: A/Panel.where: nothing has the $id "chest/lidSwing"; the nearest is "lidSwing")"},
        {R"([{"$id": "chest", "$template": "lamp"}, {"name": "A", "components": [{"$type": "Panel", "where": {"$ref": "chest/blb"}}]}])",
         R"(scenes/Test.json: A/Panel.where: nothing has the $id "chest/blb"; the nearest is "chest/bulb")"},
        {R"([{"name": "A", "components": [{"$type": "Panel", "note": {"$asset": "notes/papr"}}]}])",
         R"(scenes/Test.json: A/Panel.note: notes/papr.json: no such file; the nearest is "notes/paper")"},
        {R"([{"name": "Hall", "children": [{"$template": "notes/paperr"}]}])",
         R"(scenes/Test.json: Hall/paperr.$template: notes/paperr.json: no such file; the nearest is "notes/pape")"},
        // The same name in another folder comes first, and a folder that they share makes no unlike names near.
        {R"([{"name": "Hall", "children": [{"$template": "notes/hatch"}]}])",
         R"(scenes/Test.json: Hall/hatch.$template: notes/hatch.json: no such file; the nearest is "boxes/hatch")"},
        {R"([{"name": "Hall", "children": [{"$template": "notes/zzdeep"}]}])",
         "scenes/Test.json: Hall/zzdeep.$template: notes/zzdeep.json: no such file"},
        {R"([{"name": "Hall", "children": [{"$template": "notes/pint"}]}])",
         "scenes/Test.json: Hall/pint.$template: notes/pint.json: no such file"},
        // Overridden.
        {R"([{"name": "Can", "$template": "pickup", "$overrides": {"panel": {"turns": 1.5}}}])",
         "scenes/Test.json: Can.$overrides.panel.turns (in pickup.json): " + whole + ", found 1.5"},
        {R"([{"name": "Hall", "$template": "lamp", "$overrides": {"bulb": {"children": [{"$template": "pickup",
            "$with": {"mood": "Crss"}}]}}}])",
         R"(scenes/Test.json: Hall.$overrides.bulb/pickup.$with.mood (in lamp.json, then pickup.json): expected one of Calm, Cross, found "Crss"; the nearest is "Cross")"},
        {R"([{"name": "Hall", "$template": "lamp", "$overrides": {"bulb": {"children": [
            {"components": [{"$type": "Dial", "turns": "x"}]}]}}}])",
         R"(scenes/Test.json: Hall.$overrides.bulb.children[0]/Dial.turns (in lamp.json): )" + whole +
             R"(, found "x")"},
        {R"([{"name": "W", "$template": "wrap", "$with": {"turns": "x"}}])",
         R"(scenes/Test.json: W.$with.turns (in wrap.json, then lamp.json): )" + whole + R"(, found "x")"},
        {R"([{"name": "Hall", "$template": "lamp", "$overrides": {"bulp": {}}}])",
         R"(scenes/Test.json: Hall.$overrides.bulp (in lamp.json): the template has no object or component with the $id "bulp"; the nearest is "bulb")"},
        {R"([{"name": "Hall", "$template": "lamp", "$overrides": {"qqqq": {}}}])",
         R"(scenes/Test.json: Hall.$overrides.qqqq (in lamp.json): the template has no object or component with the $id "qqqq")"},
    };
    // Compared for equality, so a suggestion too many or a wrong file fails. The scene is printed
    // on failure, as the pairs have no names.
    for (const auto& [scene, message] : cases)
        EXPECT_THAT([&] { world.Load(scene); }, testing::ThrowsMessage<Error>(testing::StrEq(message))) << scene;
    // What is found wrong once the scene is made names objects in the same way.
    world.Load(R"([{}, {"name": "Hall", "children": [{"name": "Lamp"}, {"components": [{"$type": "Dial"}]}]}])");
    // An object without a name is called by its position in the list that holds it, with the same
    // words as in the file.
    EXPECT_EQ(world.GetScene().Roots()[0]->Path(), "objects[0]");
    EXPECT_EQ(world.GetScene().FindComponent<Dial>()->Owner().Path(), "Hall.children[1]");
}

TEST_F(SceneReader, APrefetchLoadsWhatTheSceneAndItsTemplatesNameAndLeavesMistakesToTheLoad) {
    world.AddContent("a.json", R"({"$type": "Note"})");
    world.AddContent("b.json", R"({"$type": "Note", "next": {"$asset": "a"}})");
    world.AddContent("c.json", R"({"$type": "Note"})");
    world.AddContent("d.json", R"({"$type": "Note"})");
    // A link field given a number, so reading this asset fails.
    world.AddContent("broken.json", R"({"$type": "Note", "next": 1})");
    // The default "d" is replaced by "b" in the scene below. The prefetch still loads "d", since
    // it goes by the names in the files and not by what the finished objects will hold.
    world.AddContent("box.json", R"({"$parameters": {"note": {"$asset": "d"}}, "components": [
        {"$type": "Panel", "note": "@note"}], "children": [{"components": [{"$type": "Panel", "note": {"$asset": "c"}}]}]})");
    world.AddContent("scenes/Next.json", R"({"objects": [
        {"name": "Box", "$template": "box", "$with": {"note": {"$asset": "b"}}},
        {"name": "Gone", "$template": "missing"},
        {"name": "Bad", "components": [{"$type": "Panel", "note": {"$asset": "broken"}}]}]})");

    Assets& assets = world.Resolve<Assets>();
    AssetPrefetch prefetch(assets, "scenes/Next.json");
    // Starts at 1 because the last call returns false and is not counted by the loop. A budget of
    // zero keeps a call from taking on more than one piece of work.
    int steps = 1;
    while (prefetch.Step(std::chrono::microseconds(0)))
        ++steps;
    // One a step; "a" comes with "b".
    EXPECT_EQ(steps, 6);
    EXPECT_THAT(assets.LoadedJsonFiles(), testing::IsSupersetOf({"a.json", "b.json", "c.json", "d.json", "box.json"}));
    // The prefetch met this asset, failed to read it and neither threw nor kept it.
    EXPECT_THAT(assets.LoadedJsonFiles(), testing::Not(testing::Contains("broken.json")));
    // The same mistakes surface here, where a scene is really wanted and the caller can be told.
    EXPECT_THAT([&] { world.App().Scenes().LoadScene("Next"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("missing")));

    // A scene file that does not exist is no error for the prefetch either: the first step reports
    // that nothing is left to do.
    AssetPrefetch nothing(assets, "scenes/None.json");
    EXPECT_FALSE(nothing.Step(std::chrono::microseconds(0)));
}

}
}
