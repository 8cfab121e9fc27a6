/*
 * Plays the daily reward by moving a fake clock and visiting the menu again. What carries over
 * between visits is two stored dates, the last reward and the start of the streak, and the tests
 * read or overwrite them. Each visit is condensed into a string of eight letters, so a whole row
 * is compared at once.
 */
#include "MenuTest.h"
#include "support/FakeUrlOpener.h"
#include "support/FakeWallClock.h"

namespace {

using Engine::DateTime;

struct DailyRewardTest : Testing::MenuTest {
    /// A letter a day: 'x' ticked, 'o' highlighted, '.' still to come. Empty when the row is hidden.
    std::string Row() {
        std::string row;
        for (int day = 0; day < 8 && Shows("DailyReward"); ++day) {
            const auto shows = [&](const char* part) { return Shows(fmt::format("Day{}/{}", day, part)); };
            row += shows("Check") ? 'x' : shows("Highlight") ? 'o' : '.';
        }
        return row;
    }
    // Zero days is a second visit on the same day, and a negative number sets the clock back. The
    // visit itself uses the day up.
    std::string RowAfter(int days) {
        game.Clock().AdvanceDays(days);
        VisitMenu();
        return Row();
    }
    // Dates are stored as the decimal ticks of a day.
    std::string Day(int fromToday) { return std::to_string(game.Clock().Today().AddDays(fromToday).Ticks()); }
};

TEST_F(DailyRewardTest, AStreakPaysWhatEachDayShowsOnceAndStaysOnTheLastDay) {
    for (int visit = 0; visit < 9; ++visit) {
        SCOPED_TRACE(visit);
        // Visit 2 expects "xxo.....". Visits 7 and 8 both expect "xxxxxxxo", as the row has no
        // ninth day.
        const int day = std::min(visit, 7);
        EXPECT_EQ(RowAfter(1), std::string(day, 'x') + 'o' + std::string(7 - day, '.'));
        EXPECT_FALSE(Shows("Coins/Panel/Plus"));
        const int coins = Energy().Coins();
        const int keys = Energy().Keys();

        hand.Tap("Take");
        // The second tap comes while the row is still closing and must not pay again.
        hand.Tap("Take");
        EXPECT_EQ(Energy().Coins() - coins, std::stoi(TextOf(fmt::format("Day{}/Coins", day))));
        EXPECT_EQ(Energy().Keys(), keys);
        EXPECT_EQ(HasEarned("day7"), day == 7);
        game.StepSeconds(0.2f);
        EXPECT_EQ(Row().at(day), 'x');
        game.StepSeconds(0.7f);
        EXPECT_EQ(Row(), "");
        EXPECT_TRUE(Shows("Coins/Panel/Plus"));
    }
}

TEST_F(DailyRewardTest, ShowingUsesTheDayUpAndAMissedDayEndsTheStreak) {
    EXPECT_EQ(RowAfter(0), "o.......");
    EXPECT_EQ(RowAfter(0), "");
    EXPECT_EQ(RowAfter(1), "xo......");
    // With the clock set back to day 0 nothing shows, and the stored date stays at day 1. Two days
    // on is therefore day 2, which continues the streak, while day 4 skips one and restarts it.
    EXPECT_EQ(RowAfter(-1), "");
    EXPECT_EQ(Storage().LastRewardTimeStr(), Day(1));
    EXPECT_EQ(RowAfter(2), "xxo.....");
    EXPECT_EQ(RowAfter(2), "o.......");
    EXPECT_EQ(RowAfter(1), "xo......");
}

TEST_F(DailyRewardTest, DaysAreLocalCalendarDaysAcrossAClockChange) {
    auto& clock = game.Clock();
    clock.utc = DateTime(2024, 3, 30, 21, 50);
    EXPECT_EQ(RowAfter(0), "o.......");
    // Only twenty minutes later, but past local midnight, which falls at 22:00 UTC here. With
    // three hours' offset it falls at 21:00.
    clock.utc = DateTime(2024, 3, 30, 22, 10);
    EXPECT_EQ(RowAfter(0), "xo......");
    // The day that has just begun is 23 hours long.
    clock.zoneHours = 3;
    clock.utc = DateTime(2024, 3, 31, 21, 5);
    EXPECT_EQ(RowAfter(0), "xxo.....");
}

TEST_F(DailyRewardTest, DamagedDatesRestartTheStreak) {
    // A number that parses but lies beyond the last valid date.
    const std::string tooLate = std::to_string(DateTime::MaxTicks + 1);
    const std::pair<std::string, std::string> cases[] = {
        {"soon", Day(-3)}, {"-5", Day(-3)},    {tooLate, Day(-3)}, {Day(-1), "soon"},
        {Day(-1), "-5"},   {Day(-1), tooLate}, {Day(-1), Day(4)},
    };
    for (const auto& [last, start] : cases) {
        SCOPED_TRACE(last + " " + start);
        Storage().SetLastRewardTimeStr(last);
        Storage().SetStartRewardTimeStr(start);
        EXPECT_EQ(RowAfter(0), "o.......");
        EXPECT_EQ(Storage().StartRewardTimeStr(), Day(0));
    }
}

TEST_F(DailyRewardTest, LaterVisitsAskForAReviewUntilEitherButtonAnswers) {
    game.AddContent("settings/links.json", R"({ "$type": "LinkSettings", "store_url": "https://store.example/game" })");
    const auto& opened = dynamic_cast<Testing::FakeUrlOpener&>(Service<Engine::IUrlOpener>()).opened;
    VisitMenu();
    EXPECT_FALSE(Shows("Review"));
    VisitMenu();
    hand.Back();
    EXPECT_FALSE(Shows("Review"));

    // Later comes first, because Rate leaves Reviewed set.
    for (const std::string_view answer : {"Later", "Rate"}) {
        Storage().SetReviewedDeclined(false);
        VisitMenu();
        hand.Tap(answer);
        EXPECT_FALSE(Shows("Review"));
        EXPECT_TRUE(Storage().ReviewedDeclined());
        EXPECT_EQ(Storage().Reviewed(), answer == "Rate");
        VisitMenu();
        EXPECT_FALSE(Shows("Review"));
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://store.example/game"));
    EXPECT_FALSE(game.App().IsQuitRequested());
}

}
