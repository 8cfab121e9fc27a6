/*
 * Guards the saved game: its JSON text, the conversion of old level numbers, and the merge of a
 * local save with the cloud copy. Merging edits both records in place and reports which of them
 * changed.
 */
#include "Engine/Serialization/PlainJson.h"
#include "OstrelScript/CloudSave/SaveData.h"

#include <gmock/gmock.h>

namespace OstrelScript::CloudSave {
namespace {

using testing::ElementsAre;

TEST(SaveDataTest, KeepsItsKeysAndTheirOrder) {
    EXPECT_THAT(
        Engine::PlainJson::Write(SaveData::Default()),
        testing::MatchesRegex(R"(\{"version":3,"extraValue":0(\.0)?,"topFinishedLevelIndex":0,)"
                              R"("newTopFinishedLevelIndex":0,"energy":50,"coins":100,"cards":\[(false,){99}false\],)"
                              R"("achievementData":\{"collectables":\[\],"markedAchievements":\[\],)"
                              R"("grantedAchievements":\[\]\},"completedTutorial":false,"openedLevels":\[\]\})"));
}

TEST(SaveDataTest, RenumbersOldProgress) {
    // The numbering does not shift evenly: 10 becomes 11, 20 becomes 22 and 75 drops to 62. A
    // current value that is already set stays, as 20 does in the last case, so repeated checks do
    // not convert progress twice.
    const std::array<int, 3> cases[] = {{75, 0, 62}, {9, 0, 9},  {10, 0, 11}, {19, 0, 20},
                                        {20, 0, 22}, {-4, 3, 3}, {20, 20, 20}};
    for (const auto& [former, current, expected] : cases) {
        SaveData data{.topFinishedLevelIndex = former, .newTopFinishedLevelIndex = current};
        data.IntegrityCheck();
        EXPECT_EQ(data.newTopFinishedLevelIndex, expected) << former;
        EXPECT_EQ(data.cards.size(), 100);
    }
}

TEST(DataMergeTest, BothSidesEndWithEverything) {
    // The cloud copy states its progress only in the older field, and its 7 must still beat the
    // local 2.
    CloudData cloud{.topFinishedLevelIndex = 7, .cards{true, false, false, true}, .achievementData{{"a", "b"}}};
    SaveData local{.newTopFinishedLevelIndex = 2, .cards{false, true, false}, .achievementData{{"b", "c"}}};
    EXPECT_EQ(local.Merge(cloud), MergeResult::ChangedBoth);
    EXPECT_EQ(local.newTopFinishedLevelIndex, 7);
    EXPECT_THAT(local.cards, ElementsAre(true, true, false));
    // The first three cards become true, true, false on both sides; the cloud's fourth was already
    // set, which makes 3.
    EXPECT_EQ(cloud.CardCount(), 3);
    // Each side keeps its own order and appends what it lacked, so the two lists hold the same
    // names in different orders.
    EXPECT_THAT(cloud.achievementData.collectables, ElementsAre("a", "b", "c"));
    EXPECT_THAT(local.achievementData.collectables, ElementsAre("b", "c", "a"));

    // Merging again finds nothing to do; after that, one-sided edits show that only the side
    // lacking them is reported as changed.
    EXPECT_EQ(local.Merge(cloud), MergeResult::NoChange);
    local.newTopFinishedLevelIndex = 8;
    EXPECT_EQ(local.Merge(cloud), MergeResult::ChangedCloud);
    cloud.cards[2] = true;
    EXPECT_EQ(local.Merge(cloud), MergeResult::ChangedLocal);
}

// Another device may know more cards; those past the end of this one's list are left where they are.
TEST(DataMergeTest, CardsMergeOnlyWhereBothListsHaveThem) {
    for (const std::size_t cloudCards : {4, 300}) {
        CloudData cloud{.cards = std::vector<bool>(cloudCards)};
        cloud.cards.back() = true;
        SaveData local{.cards{false, true, false}};
        EXPECT_EQ(DataMerge::MergeCards(cloud, local), MergeResult::ChangedCloud) << cloudCards;
        EXPECT_THAT(local.cards, ElementsAre(false, true, false));
        // The two are the card received from the local save and the cloud's own last card, which
        // lies beyond the local list.
        EXPECT_EQ(cloud.CardCount(), 2);
        EXPECT_EQ(cloud.cards.size(), cloudCards);
    }
}

}
}
