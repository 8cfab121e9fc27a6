/*
 * Tests the shipped content with ContentChecker, and the checker with small contents made for the
 * purpose. Level, Script and With put those contents together as a map from file name to text, and
 * MistakesIn runs them through a fresh Game, so that no case sees the files or errors of another.
 * Further tests hold the reflected fields to the markers that the checker relies on, and the
 * string tables to the names and callings that the album gives.
 */
#include "ContentChecker.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Serialization/PlainJson.h"
#include "OstrelScript/SceneGuid/IGuidRepository.h"
#include "OstrelScript/ZScript/FieldMarkers.h"
#include "OstrelScript/ZScript/ZScriptObject.h"

#include <fmt/ranges.h>

#include <regex>

namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;

TEST(Content, HasNoMistakes) {
    Game game;
    // The game's own `Assets` would list tests/content too.
    const Assets shipped(game.Resolve<TypeRegistry>(), game.Resolve<Folders>().content);
    const std::vector<std::string> files = shipped.ListFiles("");
    // With a wrong or empty folder there would be nothing to check, and the test would pass for
    // that reason.
    ASSERT_THAT(files, Contains("project.json"));

    // The files go in together, because the checker has to know which templates are used by others
    // before it skips them.
    const std::set<std::string> mistakes = ContentChecker(game).Check(files);

    EXPECT_TRUE(mistakes.empty()) << fmt::format("{}", fmt::join(mistakes, "\n"));
}

using Files = std::map<std::string, std::string>;

/// A sound level with one more object, "Thing".
Files Level(std::string_view components, std::string_view manager = "") {
    // The doubled braces are fmt's way to write single ones. The first gap takes the members of
    // the manager's overrides and may stay empty; the second follows a comma, so it needs at least
    // one whole component.
    return {{"scenes/Faulty.json", fmt::format(R"({{ "objects": [
        {{ "$template": "level/level", "$overrides": {{ "manager": {{ {} }},
           "installer": {{ "startRoom": {{ "$ref": "room" }}, "rooms": [ {{ "$ref": "room" }} ] }} }} }},
        {{ "$id": "room", "$template": "furniture/room" }},
        {{ "name": "Thing", "components": [ {{ "$type": "BoxCollider" }}, {} ] }} ] }})",
                                               manager, components)}};
}

Files Script(std::string_view entries, std::string_view trigger = R"("$type": "ManualTrigger")") {
    // The trigger is text without its closing brace, as the id and GUID are added after it. A
    // caller can thus close one component and open another, and the last gets the id "trigger".
    // The label "here" is script[0], so the first entry of a case is script[1] in the messages.
    // The label "aside" is in a sub-script, out of reach unless an entry splices it in.
    return Level(fmt::format(R"({{ {}, "$id": "trigger", "$guid": "trigger" }},
        {{ "$type": "ZScriptObject", "$guid": "script", "script": [ {{ "$type": "Label", "LabelName": "here" }}, {} ],
           "subScript": [ [ {{ "$type": "Label", "LabelName": "aside" }} ] ] }})",
                             trigger, entries));
}

Files With(Files files, const std::string& name, std::string text) {
    // A name that the map already has keeps its first text, as emplace does not replace.
    files.emplace(name, std::move(text));
    return files;
}

std::set<std::string> MistakesIn(const Files& files) {
    Game game;
    std::vector<std::string> names;
    // The texts are added before the checker exists, as its constructor loads the project. Only
    // these names are checked, though they can link to other content, such as "level/level".
    for (const auto& [name, text] : files) {
        game.AddContent(name, text);
        names.push_back(name);
    }
    return ContentChecker(game).Check(names);
}

// Each case pairs files with a piece of text that every one of their mistakes has to contain. A
// case therefore fails on a second, unrelated mistake as well as on silence.
TEST(Content, EachKindOfMistakeIsFound) {
    // Serves both as a file of its own and as a template written in place, under "TemplateUI".
    const std::string sign = R"({ "components": [ { "$type": "Text", "term": "fixture/hello" } ] })";
    // For the item trigger, the labels asked for are "here", given by the case, and "OtherItems",
    // which the case does not set. The script has the label "here", so only "OtherItems" is left
    // to report. Where box.json comes with user.json, it is not checked by itself, and the
    // misspelt field is reported under user.json alone.
    const std::pair<Files, std::string> cases[] = {
        {{{"unused.json", R"({ "components": [ { "$type": "Box", "sise": 1 } ] })"}}, R"(no field "sise")"},
        {{{"box.json", R"({ "$parameters": { "then": [] }, "components": [
             { "$type": "ZScriptObject", "$guid": null, "script": [ "@then..." ] } ] })"},
          {"user.json",
           R"({ "$template": "box", "$with": { "then": [ { "$type": "WaitForTrigger", "Triger": null } ] } })"}},
         R"(user.json: user.$with.then[0] (in box.json): no field "Triger" in WaitForTrigger; the nearest is "Trigger")"},
        {{{"paint.json", R"({ "$type": "Material", "texture": { "$asset": "gone.png" } })"}}, "gone.png: no such file"},
        {{{"torn.png", "no picture"}}, "torn.png: "},
        {Script(R"({ "$type": "WaitForTrigger", "Trigger": { "$ref": "gone" } })"), R"(nothing has the $id "gone")"},
        // The nearest that there is, of the kind that is wanted.
        {Script(R"({ "$type": "WaitForTrigger", "Trigger": { "$ref": "triger" } })"),
         R"(scenes/Faulty.json: Thing/ZScriptObject.script[1].Trigger: nothing has the $id "triger"; the nearest is "trigger")"},
        {With(Script(R"({ "$type": "SoundPlay", "soundAsset": { "$asset": "sounds/papr" } })"), "sounds/pape.json",
              R"({ "name": "Pape" })"),
         R"(sounds/papr.json: no such file; the nearest is "sounds/paper")"},
        {{{"paint.json", R"({ "$type": "Material", "texture": { "$asset": "textures/panel.png" } })"}},
         R"(paint.json: texture: textures/panel.png: no such file; the nearest is "textures/panels.png")"},
        // Near in the part that differs: the same name in another folder before another name in the same one.
        {{{"fixture/parts/latch.json", R"({ "name": "Latch" })"},
          {"fixture/things/hatch.json", R"({ "name": "Hatch" })"},
          {"hall.json", R"({ "children": [ { "$template": "fixture/parts/hatch" } ] })"}},
         R"(hall.json: hall/hatch.$template: fixture/parts/hatch.json: no such file; the nearest is "fixture/things/hatch")"},
        {Script(R"({ "$type": "SetHintBool", "variableName": "takeKy" })",
                R"("$type": "HintChain", "flags": [ "takeKey" ] }, { "$type": "ManualTrigger")"),
         R"(scenes/Faulty.json: Thing/ZScriptObject.script[1]: SetHintBool: the hints have no flag "takeKy"; the nearest is "takeKey")"},
        {Level(R"({ "$type": "MonoVariableInt", "$guid": "a" }, { "$type": "MonoVariableBool", "$guid": "a" })"),
         "Duplicate GUID"},
        {Script(R"({ "$type": "DialogShow", "dialog": [ { "term": "fixture/bye" } ] })"),
         R"(scenes/Faulty.json: Thing/ZScriptObject.script[1].dialog[0].term: no term "bye": no locale has the table "fixture")"},
        {{{"sign.json", sign}, {"strings/en/fixture.json", R"({ "hello": "Hello" })"}},
         R"(no term "hello" in strings/ru-RU/fixture.json)"},
        {{{"strings/ru-RU/fixture.json", R"({ "hello": "Привет" })"}}, R"(no term "hello" in strings/en/fixture.json)"},
        {{{"thing.json", R"({ "$type": "InventoryItem", "TemplateUI": )" + sign + "}"}}, R"(no term "hello")"},
        {Script(R"({ "$type": "GotoLabel", "LabelName": "aside" })"), R"(no label "aside")"},
        {Script(R"({ "$type": "WaitTriggerSwitch", "SwitchList": [
                     { "Trigger": { "$ref": "trigger" }, "Label": "there" } ] })"),
         R"(no label "there")"},
        {Script(R"({ "$type": "WaitForItemTrigger", "ItemTrigger": { "$ref": "trigger" } })",
                R"("$type": "ItemTrigger", "noItemLabel": "here")"),
         R"(no label "OtherItems")"},
        {Script(R"({ "$type": "WaitForFloatingChoice", "FloatingChoiceTrigger": { "$ref": "trigger" } })",
                R"("$type": "FloatingChoiceTrigger", "choices": [ { "labelName": "here" }, { "labelName": "no" } ])"),
         R"(no label "no")"},
        {Script(R"({ "$type": "EndIf" })"), "has no open If"},
        {Level(R"({ "$type": "EndpointBool" })"), R"(Thing/EndpointBool: has no "$guid")"},
        {Level(R"({ "$type": "TapTrigger" })"), R"(Thing/TapTrigger: has no "$guid")"},
        {Level(R"({ "$type": "TapTrigger", "$guid": "tap" })", R"("TriggerList": [])"),
         "Thing/TapTrigger: is not listed"},
        {Level(R"({ "$type": "Room", "$guid": "attic", "walls": [ { "$ref": "room/north" }, { "$ref": "room/east" },
                    { "$ref": "room/south" }, { "$ref": "room/west" } ] })"),
         R"(Thing/Room: has no "distance")"},
    };
    // Each would also hold for an empty set, so finding something is asked for separately.
    for (const auto& [files, mistake] : cases)
        EXPECT_THAT(MistakesIn(files), AllOf(Not(IsEmpty()), Each(HasSubstr(mistake))));
}

// Named where it was written, through the templates that it passed, and not where it runs; with the nearest term or
// table where it is a slip rather than a text that a language has yet to have.
TEST(Content, ATermThatTheTablesLackIsNamedWhereItWasWrittenWithTheNearest) {
    // Both languages have the same three terms, so these tables add no mistake of their own to a
    // case.
    const Files tables{{"strings/en/fixture.json", R"({ "hello": "Hello", "door": "Door", "lid": "Lid" })"},
                       {"strings/ru-RU/fixture.json", R"({ "hello": "Привет", "door": "Дверь", "lid": "Крышка" })"}};
    // Those of the case come first.
    const auto with = [&](Files files) {
        // Inserting a range leaves the keys that are already there, so a case that brings its own
        // Russian table keeps it.
        files.insert(tables.begin(), tables.end());
        return files;
    };
    // The sets are compared whole, so a hint at the nearest term that should not be there fails
    // too. Trace the case with "lids": the scene's "lid" is missing in Russian, the English
    // table's "lid" is missing in Russian, and the Russian table's "lids" is missing in English,
    // which makes three lines under three files.
    const std::pair<Files, std::set<std::string>> cases[] = {
        {with({{"box.json", R"({ "$parameters": { "then": [] }, "components": [
             { "$type": "ZScriptObject", "$guid": null, "script": [ "@then..." ] } ] })"},
               {"user.json", R"({ "name": "User", "$template": "box",
                  "$with": { "then": [ { "$type": "MonologShow", "monolog": "fixture/helo" } ] } })"}}),
         {R"(user.json: User.$with.then[0].monolog (in box.json): no term "helo" in strings/en/fixture.json; the nearest is "hello")",
          R"(user.json: User.$with.then[0].monolog (in box.json): no term "helo" in strings/ru-RU/fixture.json; the nearest is "hello")"}},
        {with({{"sign.json", R"({ "components": [ { "$type": "Text", "term": "fixtur/door" } ] })"},
               {"hall.json", R"({ "name": "Hall", "children": [ { "$template": "sign" } ] })"}}),
         {R"(hall.json: sign.json: sign/Text.term: no term "door": no locale has the table "fixtur"; the nearest is "fixture")"}},
        {with({{"key.json", R"({ "$type": "InventoryItem", "NameTerm": "fixture/dor" })"}}),
         {R"(key.json: NameTerm: no term "dor" in strings/en/fixture.json; the nearest is "door")",
          R"(key.json: NameTerm: no term "dor" in strings/ru-RU/fixture.json; the nearest is "door")"}},
        // Russian has yet to have it, and "lids" is no slip for it.
        {with(With(Level(R"({ "$type": "RegisterTaskBehaviour",
                               "taskList": [ { "taskName": "a", "term": "fixture/lid" } ] })"),
                   "strings/ru-RU/fixture.json", R"({ "hello": "Привет", "door": "Дверь", "lids": "Крышки" })")),
         {R"(scenes/Faulty.json: Thing/RegisterTaskBehaviour.taskList[0].term: no term "lid" in strings/ru-RU/fixture.json)",
          R"(strings/en/fixture.json: no term "lid" in strings/ru-RU/fixture.json)",
          R"(strings/ru-RU/fixture.json: no term "lids" in strings/en/fixture.json)"}},
        {with(Level(R"({ "$type": "HintChain", "steps": [ { "name": "a", "text": "fixture/qqqq" } ] })")),
         {R"(scenes/Faulty.json: Thing/HintChain.steps[0].text: no term "qqqq" in strings/en/fixture.json)",
          R"(scenes/Faulty.json: Thing/HintChain.steps[0].text: no term "qqqq" in strings/ru-RU/fixture.json)"}},
    };
    for (const auto& [files, mistakes] : cases)
        EXPECT_EQ(MistakesIn(files), mistakes);
}

TEST(Content, WhatIsMeantIsNoMistake) {
    // The same jump to "aside" is a mistake in the test above; here the SubScript entry brings
    // that label into the script.
    Files files = Script(R"({ "$type": "SubScript", "SubScriptName": "aside" },
                            { "$type": "TextFloatingShow", "term": "1234" },
                            { "$type": "GotoLabel", "LabelName": "aside" })");
    // The id "lamp" exists only in whole.json, so part.json could not be checked alone. It also
    // comes first in the map's order, which is why the checker has to gather the used templates
    // beforehand.
    files["part.json"] = R"({ "components": [ { "$type": "EndpointLightFloat", "light": { "$ref": "lamp" } } ] })";
    files["whole.json"] = R"({ "$template": "part", "components": [ { "$type": "Light", "$id": "lamp" } ] })";
    EXPECT_THAT(MistakesIn(files), IsEmpty());
    // Two ways to say that a component is not to be saved: its own flag, or a GUID written as
    // null.
    EXPECT_THAT(MistakesIn(Level(R"({ "$type": "EndpointBool", "doNotSave": true },
        { "$type": "ZScriptObject", "$guid": null }, { "$type": "MonoVariableInt", "$guid": null })")),
                IsEmpty());
}

TEST(Content, ANullGuidIsNotRegistered) {
    Game game;
    game.LoadProject();
    // The map returned by Level lives until the end of this statement, long enough for the
    // reference to its only text.
    game.Load(Level(R"({ "$type": "ZScriptObject", "$guid": null })").begin()->second);

    const auto& script = game.Get<OstrelScript::ZScript::ZScriptObject>("Thing");
    // The null keeps the checker quiet, but must not enter the script in the repository.
    EXPECT_FALSE(game.Resolve<OstrelScript::SceneGuid::IGuidRepository>().TryResolve(script));
}

void CollectFields(const Shape& shape, std::set<std::string>& names) {
    // A list counts as its elements. Links are not followed; the test starts from each registered
    // type instead.
    if (shape.kind == Shape::Kind::List)
        CollectFields(*shape.As<CollectionShape>().element, names);
    if (shape.kind != Shape::Kind::Record)
        return;
    for (const FieldInfo& field : shape.As<RecordShape>().info().fields) {
        // The set of names also ends the recursion: a record that holds a list of its own kind
        // meets a field that is already in it.
        if (names.insert(field.fullName).second)
            CollectFields(*field.shape, names);
    }
}

// A renamed field would lose its marker, and its labels would go unchecked.
TEST(Content, EveryMarkerIsOnAField) {
    Game game;
    std::set<std::string> fields;
    for (const RegisteredType& type : game.Resolve<TypeRegistry>().All())
        CollectFields(*type.shape, fields);
    // A marker names its field by text, so nothing but this comparison ties the two together.
    for (const auto& marked : OstrelScript::ZScript::MarkedFields())
        EXPECT_TRUE(fields.contains(std::string(marked.field))) << marked.field;
}

/// Lower case, and split at whatever is not a letter; any letter past ASCII counts as one.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::u32string word;
    // The added space ends the last word, which would otherwise not be pushed.
    for (char32_t letter : DecodeUtf8(text) + U' ') {
        if (letter < 0x80 && !std::isalpha(static_cast<int>(letter))) {
            // Separators in a row give no empty words: "Tobin, cartographer." becomes "tobin" and
            // "cartographer".
            if (!word.empty())
                words.push_back(EncodeUtf8(std::exchange(word, {})));
            continue;
        }
        // In both ranges the small letter lies 32 after the capital. Ё is outside the Cyrillic
        // range and 80 before ё, so it has a case of its own; other letters stay as they are.
        const bool isCapital = (letter >= U'A' && letter <= U'Z') || (letter >= U'А' && letter <= U'Я');
        word += isCapital ? letter + 32 : letter == U'Ё' ? U'ё' : letter;
    }
    return words;
}

// A line that gives a person's name and calling together, "Tobin, cartographer.", gives both as the album does, so
// that nobody is called two ways in one language.
TEST(Content, EachPersonOfTheAlbumIsNamedAndCalledAsTheAlbumSays) {
    Game game;
    const Assets shipped(game.Resolve<TypeRegistry>(), game.Resolve<Folders>().content);
    using Table = std::map<std::string, std::string>;
    // The album's friends name their terms, as "levelSelect/keeper"; the achievement for their cards is their calling.
    std::vector<std::string> people;
    const std::string album = shipped.ReadFile("ui/levelSelect/album.json");
    // Runs over the raw text, so it depends on the single space after the colon. The group takes
    // the part after the slash, "keeper" from "levelSelect/keeper".
    const std::regex friendName(R"re("name": "levelSelect/(\w+)")re");
    for (auto found = std::sregex_iterator(album.begin(), album.end(), friendName); found != std::sregex_iterator();
         ++found)
        people.push_back((*found)[1]);
    // Guards against a change of the album's layout after which the pattern would find nobody.
    ASSERT_GE(people.size(), 2u);

    // Takes one word on each side of the comma: "Tobin here, the cartographer." gives "Tobin" and
    // "cartographer". In "Tobin, old cartographer." the word after the comma is not followed by a
    // stop or the end, so nothing matches.
    const std::regex introduction(R"(([^\s,.!?]+)(?: here)?, (?:the )?([^\s,.!?]+)(?=[.!?]|$))");
    int introductions = 0;
    for (const Locale& locale : game.Resolve<Localization>().AvailableLocales()) {
        const auto table = [&](const std::string& name) {
            return PlainJson::Read<Table>(shipped.ReadFile(fmt::format("strings/{}/{}.json", locale.code, name)));
        };
        struct Person {
            std::set<std::string> names;
            std::set<std::string> calling;
        };
        std::map<std::string, Person> cards;
        for (const std::string& person : people) {
            Person& card = cards[person];
            // The calling has to be complete before the names are gathered, as they leave out its
            // words. With the calling "Cartographer", the name "Tobin the cartographer" leaves
            // just "tobin". A missing term makes at() throw, which fails the test.
            for (const std::string& word : WordsOf(table("services").at(person + "Cards")))
                card.calling.insert(word);
            card.calling.erase("the");
            for (const std::string& word : WordsOf(table("levelSelect").at(person)))
                if (word != "the" && !card.calling.contains(word))
                    card.names.insert(word);
        }
        // The member pointer chooses between names and callings. The answer is a set, as one word
        // can fit several people; text that splits into several words, such as one with a hyphen,
        // fits nobody.
        const auto whose = [&](const std::string& text, std::set<std::string> Person::* part) {
            const std::vector<std::string> words = WordsOf(text);
            std::set<std::string> found;
            if (words.size() != 1)
                return found;
            const std::string& word = words.front();
            for (const auto& [person, card] : cards)
                if ((card.*part).contains(word))
                    found.insert(person);
            return found;
        };
        for (const std::string& file : shipped.ListFiles(fmt::format("strings/{}", locale.code))) {
            for (const auto& [term, line] : PlainJson::Read<Table>(shipped.ReadFile(file))) {
                for (auto found = std::sregex_iterator(line.begin(), line.end(), introduction);
                     found != std::sregex_iterator(); ++found) {
                    const auto byName = whose((*found)[1].str(), &Person::names);
                    const auto byCalling = whose((*found)[2].str(), &Person::calling);
                    // Counts the matches with a known name, for the check at the end.
                    introductions += !byName.empty();
                    // Pairs in which neither side is known are ordinary speech and are passed
                    // over. Otherwise both sides have to point to the same people, so a known name
                    // beside an unknown calling fails, and so does the reverse.
                    if (!byName.empty() || !byCalling.empty())
                        EXPECT_EQ(byName, byCalling) << file << ": " << term << ": " << (*found)[0];
                }
            }
        }
    }
    // If the pattern no longer fitted the lines, nothing would be compared and the test would
    // pass. The count is over all languages together, so it does not show that each of them has
    // such a line.
    EXPECT_GT(introductions, 0);
}

}
