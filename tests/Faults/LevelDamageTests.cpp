/*
 * Damages a level's save and its record in many ways and checks that the level still loads and can
 * be played. HalfwayThrough produces the sound files. Members picks the places in the JSON worth
 * damaging, and Damages turns them into broken texts with the help of Retyped and OutOfRange. The
 * test then puts one broken file at a time on the disk of a single running game and loads the
 * level again.
 */
#include "support/MemoryFileSystem.h"
#include "support/Walk.h"

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using nlohmann::json;

struct Damage {
    std::string name;
    std::string bytes;
};

/// The members to damage: every one, but of a kind of entry ("$type") only the first, and of a list of plain values
/// only the first.
void Members(const json& value, const json::json_pointer& at, std::set<std::string>& kinds,
             std::vector<json::json_pointer>& members) {
    // An entry whose "$type" has been seen is skipped together with all below it, since the return
    // comes before the recursion. The set is shared by the whole walk, so a kind counts as seen
    // wherever it first turned up.
    const auto visit = [&](const json& member, const json::json_pointer& where) {
        if (member.is_object() && member.contains("$type") && !kinds.insert(member["$type"].dump()).second)
            return;
        members.push_back(where);
        Members(member, where, kinds, members);
    };
    if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            visit(member, at / key);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Of [1, 2, 3] only /0 is visited. Of a list of typed entries all go to visit, which
            // drops the kinds already seen.
            if (i == 0 || (value[i].is_object() && value[i].contains("$type")))
                visit(value[i], at / i);
        }
    }
}

/// Of another type than the value's.
json Retyped(const json& value) {
    if (value.is_string())
        return 7;
    if (value.is_object())
        return json::array();
    if (value.is_null())
        return json::object();
    // Numbers, booleans and lists end here.
    return "text";
}

/// A value that the type allows and the game cannot; null when there is none.
json OutOfRange(const json& value, std::size_t variant) {
    if (value.is_number())
        return variant % 2 == 0 ? json(-1) : json(1e30);
    if (value.is_string())
        return std::string(1, '\0') + "nowhere";
    // Three copies of the first element give a list with repeats and perhaps a wrong length, while
    // each element stays valid by itself.
    if (value.is_array() && !value.empty())
        return json::array({value[0], value[0], value[0]});
    return nullptr;
}

/// Cut short, and each member in turn dropped, retyped or pushed out of range.
std::vector<Damage> Damages(const std::string& text) {
    std::vector<Damage> damages;
    // A text of 100 bytes is cut to 0, 1, 33, 50 and 99. The text must not be empty, or the last
    // length would wrap around.
    for (const std::size_t length : {std::size_t(0), std::size_t(1), text.size() / 3, text.size() / 2, text.size() - 1})
        damages.push_back({fmt::format("cut to {} bytes", length), text.substr(0, length)});

    const json whole = json::parse(text);
    std::set<std::string> kinds;
    std::vector<json::json_pointer> members;
    // The root itself is never listed, so each pointer has a parent and a last token for the code
    // below.
    Members(whole, json::json_pointer(), kinds, members);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const json::json_pointer& member = members[i];
        json damaged = whole;
        json& parent = damaged[member.parent_pointer()];
        // The members that may go out of range are 2, 5, 8 and so on. Dividing by 3 gives them the
        // variants 0, 1, 2, so that numbers among them can get either -1 or 1e30.
        const json outOfRange = OutOfRange(whole[member], i / 3);
        std::string how;
        // Each member suffers one kind of damage, chosen by its position: 0 is dropped, 1 retyped,
        // 2 pushed out of range, 3 dropped again. Where no value out of range exists, the member
        // is retyped instead.
        if (i % 3 == 0) {
            how = "dropped";
            if (parent.is_array())
                parent.erase(std::stoul(member.back()));
            else
                parent.erase(member.back());
        } else if (i % 3 == 2 && !outOfRange.is_null()) {
            how = "as " + outOfRange.dump();
            damaged[member] = outOfRange;
        } else {
            how = "retyped";
            damaged[member] = Retyped(whole[member]);
        }
        damages.push_back({fmt::format("{} {}", member.to_string(), how), damaged.dump()});
    }
    return damages;
}

/// The level's save and record after half of its walk.
Game::Device HalfwayThrough(const Walk& walk) {
    Game game;
    game.PlayLevel(walk.scene);
    ReadOn(game);
    const std::vector<Act> acts = walk.Acts();
    for (std::size_t i = 0; i < acts.size() / 2; ++i)
        Perform(game, acts[i]);
    return game.Quit();
}

using DamagedLevel = testing::TestWithParam<Walk>;

TEST_P(DamagedLevel, ContinuesOrStartsAfreshWhateverHappenedToItsSaveOrRecord) {
    const std::string scene = GetParam().scene;
    const Game::Device device = HalfwayThrough(GetParam());
    // The game plays on a copy of the disk, so the sound files can still be read from the device
    // after the copy has been damaged.
    Game game({device.disk->Copy(), device.services});
    game.LoadProject();
    for (const char* extension : {".levelSave", ".recordSave"}) {
        const std::string path = "/data/player/" + scene + extension;
        const std::string sound = device.disk->Peek(path).value();
        for (const auto& [name, bytes] : Damages(sound)) {
            SCOPED_TRACE(extension + (" " + name));
            game.Disk().Put(path, bytes);
            game.Machine().ChangeState<ZSystem::GameState::LoadLevelState>({scene, true});
            game.WaitForState("LoadLevelState");
            game.WaitForScene(scene);
            ReadOn(game);
            EXPECT_FALSE(game.Object("LoadingScreen").IsActiveSelf());
            // Errors are expected with a damaged file, so they are taken without a check and do
            // not pile up for the next case.
            game.TakeErrors();
        }
        // The save must be whole again before the record's turn, so that one file at a time is
        // damaged.
        game.Disk().Put(path, sound);
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedLevel, testing::ValuesIn(Walks::OfSavedLevels()), SceneName);

}
}
