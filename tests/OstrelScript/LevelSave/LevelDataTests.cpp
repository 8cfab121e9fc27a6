/*
 * Checks how objects are saved and restored by guid, and how save files are numbered. LevelData
 * walks the savers that a GuidRepository knows, collects an entry from each and later hands the
 * entries back. The order of registration in the repository therefore decides the order of
 * loading. The tests also pin down what the repository does with duplicate, unknown and malformed
 * guids.
 */
#include "OstrelScript/LevelSave/FileManager.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/SceneGuid/GuidRepository.h"
#include "OstrelScript/Variables/MonoListVariable.h"
#include "support/LevelWorld.h"
#include "support/MemoryFileSystem.h"

namespace OstrelScript::LevelSave {
namespace {

using namespace SceneGuid;
using Engine::Guid;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Logs its calls in a string shared with the other savers: the bare name for loading, the name in
// brackets for AfterLoad. Its name is also its key in the data, so two savers in one test need
// different names.
struct Saver final : Engine::Object, ILevelSave, IAfterLoad {
    Saver(std::string name, std::string& calls) : name(std::move(name)), calls(calls) {}

    void UpdateLevelData(LevelData& levelData, const IGuidRepository&) override { levelData.SetByType(name, name); }
    void LoadFromLevelData(const LevelData& levelData, const IGuidRepository&) override {
        // Dereferences without a check, so UpdateData must have run before LoadData.
        calls += *levelData.FindByType<std::string>(name);
    }
    void AfterLoad() override { calls += "(" + name + ")"; }

    std::string name;
    std::string& calls;
};

TEST(LevelDataTest, SaversLoadInTheOrderOfRegistrationBeforeAnyAfterLoad) {
    std::string calls;
    Saver c("c", calls);
    auto a = std::make_unique<Saver>("a", calls);
    Saver b("b", calls);
    GuidRepository guids(nullptr);
    // The guids 3, 1, 2 are deliberately out of order. Sorting by guid would load "abc" and not
    // "cab".
    guids.Add({3}, c);
    guids.Register({*a, {1}});
    guids.Add({2}, b);

    LevelData data;
    data.UpdateData(guids);
    data.LoadData(guids);
    EXPECT_EQ(calls, "cab(c)(a)(b)");

    a.reset();
    // The destroyed saver must no longer be visited, but the entry it wrote earlier stays in the
    // data.
    data.UpdateData(guids);
    EXPECT_NE(data.FindByType<std::string>("a"), nullptr);
}

TEST(LevelDataTest, ASnapshotIsACopyAndAnEntryOfAnotherTypeNamesItsSaver) {
    Testing::LevelWorld world;
    world.LoadLevel(
        R"([ { "name": "Path", "components": [ { "$type": "MonoListVariableInt", "$guid": "p", "data": [1, 2] } ] } ])");
    auto& list = world.Get<Variables::MonoListVariableInt>("Path");
    const auto& guids = world.Resolve<IGuidRepository>();

    LevelData data;
    data.UpdateData(guids);
    // The second round is the real check. If loading handed out the stored list itself and not a
    // copy, pushing 3 would change the snapshot as well.
    for (int i = 0; i < 2; ++i) {
        list.Push(3);
        data.LoadData(guids);
        EXPECT_THAT(list.data, ElementsAre(1, 2));
    }

    // An int is stored where the list expects its own type. The error has to carry the object's
    // name, "Path", so that the entry can be found.
    data.SetByGuid(guids, list, 5);
    EXPECT_THAT([&] { data.LoadData(guids); }, ThrowsMessage<Engine::Error>(HasSubstr("Path")));
}

TEST(GuidRepositoryTest, ADuplicateIsReportedAndTheLaterObjectWins) {
    Testing::LevelWorld world;
    world.LoadLevel(R"([ { "name": "A", "$id": "a" }, { "name": "B", "$id": "b", "components": [
      { "$type": "GuidComponent", "guidList": [
        { "guid": "00000000-0000-0000-0000-000000000001", "sceneObject": { "$ref": "a" } },
        { "guid": "00000000-0000-0000-0000-000000000001", "sceneObject": { "$ref": "a" } },
        { "guid": "00000000-0000-0000-0000-000000000001", "sceneObject": { "$ref": "b" } } ] } ] } ])");
    // Naming the same object twice under one guid is no error; only the entry for B is reported,
    // hence a single message.
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(HasSubstr("Error: Duplicate GUID 00000000-0000-0000-0000-000000000001")));

    const auto& guids = world.Resolve<IGuidRepository>();
    const Guid guid{0, 1};
    EXPECT_EQ(guids.GetObject<Engine::SceneObject>(guid), &world.Object("B"));
    // A still resolves to the guid although the guid now leads to B, so the two directions can
    // disagree after a duplicate.
    EXPECT_EQ(guids.TryResolve(world.Object("A")), guid);
    EXPECT_EQ(guids.GetObject<Engine::SceneObject>({7}), nullptr);
    // An unknown guid gives null, but a known one of the wrong type throws.
    EXPECT_THROW(guids.GetObject<Engine::Component>(guid), Engine::Error);
}

TEST(GuidRepositoryTest, ServicesAreKnownOneWayAndRemovalKeepsTheRest) {
    Engine::Object first;
    Engine::Object service;
    GuidRepository guids(nullptr);
    // The good pair stands before the malformed one, so it is already registered when the
    // exception comes. It is removed again below.
    EXPECT_THROW(guids.AddReferencedObjects({{first, Guid{1}.ToString()}, {service, "nonsense"}}), Engine::Error);
    guids.Add({2}, service);
    EXPECT_THROW(guids.Add({1}, service), Engine::Error);
    // Add stores only the way from guid to object. Looking up the guid of a service finds nothing,
    // even though guid 2 leads to it.
    EXPECT_EQ(guids.TryResolve(service), std::nullopt);

    guids.Remove({first, {1}});
    EXPECT_EQ(guids.TryResolve(first), std::nullopt);
    EXPECT_THROW(guids.Resolve({1}), Engine::Error);
    EXPECT_EQ(guids.Resolve({2}), &service);
}

TEST(FileManagerTest, TheNextNumberedSaveFollowsTheHighestOfThisScene) {
    Testing::TestWorld world;
    const auto files = world.Load("[]").Scope().Instantiate<FileManager>();
    EXPECT_FALSE(files->HasCurrentSceneSave());
    EXPECT_EQ(files->GetNextIndexFileName(), "Test-1.levelSave");

    // Only numbers directly between "Test-" and ".levelSave" count, which leaves 3 and 10. They
    // are compared as numbers, so 10 beats 3 and the next is 11. Suffixes, a second number,
    // another scene, another extension and a missing number are passed over.
    for (const char* name : {"Test.levelSave", "Test-3.levelSave", "Test-10.levelSave", "Test-20x.levelSave",
                             "Test-1-30.levelSave", "Test2-40.levelSave", "Test-50.recordSave", "Test-.levelSave"})
        world.Disk().Put(files->GetFilePath(name), "");
    EXPECT_TRUE(files->HasCurrentSceneSave());
    EXPECT_EQ(files->GetNextIndexFileName(), "Test-11.levelSave");
}

}
}
