/*
 * Reads the level-select scene's JSON into a Carousel and plays a level through a rest, a quit and
 * a continue. ReadCarousel finds scene objects by member value with FindObject, then follows asset
 * links from each room's model to its level. ExpectToRestAndContinue reduces the running game to
 * text lines with DescribeLevel, starts a second game from what the first left on quitting, and
 * has Difference compare the two lists. The descriptions must stay sorted, because Difference
 * relies on it.
 */
#include "support/Levels.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Error.h"
#include "Engine/Entities/Filter.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Serialization/Json.h"
#include "ZView/Inventory/InventoryComponents.h"
#include "support/Game.h"
#include "support/Hints.h"
#include "support/Walk.h"

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using Engine::Json;

constexpr const char* LevelSelect = "scenes/00_00_Diorama.json";

Json Read(const Engine::Assets& assets, const std::string& file) {
    return Engine::ParseJson(assets.ReadFile(file), file);
}

// Searches depth first and tests a node before its children, so the outermost match on a branch
// wins. The result points into the tree that was passed in and lives only as long as it does.
Json* TryFind(Json& node, std::string_view key, std::string_view value) {
    if (const Json* member = Engine::FindMember(node, key); member && member->is_string() && *member == value)
        return &node;
    // Iterating a JSON string or number yields the value itself once, so without this test the
    // recursion would not end.
    if (node.is_structured())
        for (Json& inner : node)
            if (Json* found = TryFind(inner, key, value))
                return found;
    return nullptr;
}

/// The room of a model that `dioramaTemplates` names.
Level ReadLevel(const Engine::Assets& assets, const Json& modelLink) {
    // Links name assets without their extension, so ".json" is added at each of the two hops,
    // model and then level.
    const Json model = Read(assets, modelLink.at("$asset").get<std::string>() + ".json");
    const std::string path = model.at("$with").at("level").at("$asset");
    const Json asset = Read(assets, path + ".json");
    return {.scene = asset.at("sceneName").get<std::string>(),
            .asset = path,
            .model = model.at("name").get<std::string>(),
            .isVideo = asset.value("isVideo", false)};
}

}

Json& FindObject(Json& node, std::string_view key, std::string_view value) {
    if (Json* found = TryFind(node, key, value))
        return *found;
    throw Engine::Error(R"(nothing has the {} "{}")", key, value);
}

int Carousel::VideoRoom() const {
    const auto found = std::ranges::find_if(rooms, &Level::isVideo);
    return found == rooms.end() ? -1 : static_cast<int>(found - rooms.begin());
}

const Tab& Carousel::TabOf(int room) const {
    // Starting from the first tab covers a room that lies before every tab. With tabs at rooms 0,
    // 4 and 9, room 5 passes the test for 0 and 4 and gives the second tab. The last match wins,
    // so the tabs must be in ascending order of room; an empty list makes at() throw.
    const Tab* lit = &tabs.at(0);
    for (const Tab& tab : tabs)
        if (tab.room <= room)
            lit = &tab;
    return *lit;
}

Carousel ReadCarousel(const Engine::Assets& assets) {
    try {
        Json scene = Read(assets, LevelSelect);
        const Json& buttons = FindObject(scene, "$type", "PlayButtonManager");
        const Json& models = FindObject(scene, "$type", "DioramaBehaviour").at("dioramaTemplates");
        Carousel carousel{.final = buttons.at("finalLevelIndex").get<int>()};
        const int rooms = buttons.at("lastLevelIndex").get<int>();
        // The bound is exclusive: a lastLevelIndex of 12 reads rooms 0 to 11, and LastRoom() is
        // then 11. A template list that is shorter makes at() throw.
        for (int room = 0; room < rooms; ++room)
            carousel.rooms.push_back(ReadLevel(assets, models.at(static_cast<std::size_t>(room))));
        for (const Json& link : FindObject(scene, "$type", "DioramaTabsBehaviour").at("tabButtons")) {
            // A tab button is only a reference, so the object it means is looked up by its "$id".
            // A "levelIndex" that the scene leaves out counts as room 0.
            const Json& tab = FindObject(scene, "$id", link.at("$ref").get<std::string>());
            carousel.tabs.push_back({tab.at("name").get<std::string>(), tab.at("$with").value("levelIndex", 0)});
        }
        return carousel;
    } catch (const std::exception& error) {
        throw Engine::Error("the carousel of {} cannot be read: {}", LevelSelect, error.what());
    }
}

const Carousel& ShippedCarousel() {
    // Built on the first call and kept for the whole run, so the reference stays valid. If reading
    // throws, the next call tries again.
    static const Carousel carousel = [] {
        const Engine::TypeRegistry types;
        return ReadCarousel(Engine::Assets(types, FERNWAY_SOURCE_DIR "/content"));
    }();
    return carousel;
}

void ExpectToRestAndContinue(const Level& level, const std::function<void(Game&)>& edit) {
    constexpr float RestSeconds = 5;
    SCOPED_TRACE(level.scene);
    const auto start = [&](std::unique_ptr<Game> game, bool withSave) {
        if (edit)
            edit(*game);
        game->PlayLevel(level.scene, withSave);
        // Taking the errors here empties the list, so that later checks report only what was
        // logged after loading.
        EXPECT_THAT(game->TakeErrors(), testing::IsEmpty()) << "as it was loaded";
        EXPECT_FALSE(game->HasLogged("error-loading-level"));
        return game;
    };
    std::unique_ptr<Game> game = start(std::make_unique<Game>(), false);
    if (level.isVideo) {
        game->StepSeconds(RestSeconds);
        EXPECT_THAT(game->TakeErrors(), testing::IsEmpty()) << "as it played";
        return;
    }
    ReadOn(*game);
    game->StepSeconds(RestSeconds);
    ReadOn(*game);
    EXPECT_THAT(game->TakeErrors(), testing::IsEmpty()) << "at rest";
    const std::vector<std::string> left = DescribeLevel(*game);

    // The first game stays alive until the second has loaded, since the assignment comes last.
    // What it showed is kept in `left` as plain strings, which do not depend on it.
    game = start(std::make_unique<Game>(game->Quit()), true);
    ReadOn(*game);
    EXPECT_THAT(Difference(left, DescribeLevel(*game)), testing::IsEmpty()) << "as it was continued";
}

std::vector<std::string> DescribeLevel(Game& game) {
    using ZView::Inventory::InventoryCell;
    std::vector<std::string> lines{"hint " + CurrentHint(game)};
    auto& world = game.Resolve<Engine::EntityWorld>();
    for (const Engine::Entity entity : Engine::Filter<InventoryCell>(world))
        if (const InventoryCell& cell = world.Get<InventoryCell>(entity); cell.itemCount > 0)
            lines.push_back(fmt::format("cell {}: {} of item {}", cell.cellIndex, cell.itemCount, cell.itemIndex));
    for (const Engine::MeshRenderer* renderer : game.GetScene().FindComponents<Engine::MeshRenderer>())
        lines.push_back("shown " + renderer->Owner().Path());
    // std::ranges::set_difference in Difference needs sorted input.
    std::ranges::sort(lines);
    return lines;
}

std::vector<std::string> Difference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    std::vector<std::string> lines;
    // Both prefixes must have the same length: an array's size is part of its type, and the list
    // needs two tuples of one type. Duplicates are counted, so a line that is expected twice and
    // found once gives one "missing".
    for (const auto& [sign, from, other] :
         {std::tie("missing: ", expected, actual), std::tie("surplus: ", actual, expected)}) {
        std::vector<std::string> only;
        std::ranges::set_difference(from, other, std::back_inserter(only));
        for (const std::string& line : only)
            lines.push_back(sign + line);
    }
    return lines;
}

}
