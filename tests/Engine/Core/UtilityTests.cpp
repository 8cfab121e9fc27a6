/*
 * Checks the small core helpers one at a time: Base64 text, dates counted in ticks, the guess at a
 * misspelt name or path, and seeded random numbers. Most tests walk a table of inputs and expected
 * results and print the failing input. Refusal takes two forms: bad Base64 throws, while a bad
 * tick text or a name with no near match gives an empty optional.
 */
#include "Engine/Core/Base64.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Core/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace Engine {
namespace {

TEST(Base64, RoundTripsEveryPaddingAndRefusesTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    // Missing or misplaced padding and a character outside the alphabet must throw, not decode to
    // partial bytes.
    for (const char* text : {"Zg", "Z===", "====", "Zg=a", "Zm9*"})
        EXPECT_THROW(DecodeBase64(text), Error) << text;
}

TEST(DateTime, CountsTicksFromYearOne) {
    // A tick is 100 nanoseconds, so a day has 864,000,000,000 of them, and 730,119 days lie
    // between 0001-01-01 and 2000-01-01.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(DateTime().Format("yyyy-M-d HH:mm:ss"), "0001-1-1 00:00:00");
    // A sum past the calendar stops at its last moment and does not overflow.
    EXPECT_EQ(DateTime().AddSeconds(1e30).Format(), "9999-12-31 23:59:59");

    const DateTime evening(2024, 2, 28, 23, 5, 9);
    const DateTime morning(2024, 3, 1, 1);
    EXPECT_EQ(evening.AddDays(1).Format("yyyy-MM-dd_HH-mm-ss"), "2024-02-29_23-05-09");
    // Only whole days count: the gap is 25 hours, 54 minutes and 51 seconds. Between the bare
    // dates it is two days, because 2024 has a 29 February.
    EXPECT_EQ(morning.DaysSince(evening), 1);
    EXPECT_EQ(evening.Date().DaysSince(morning.Date()), -2);

    EXPECT_EQ(DateTime::ParseTicks(std::to_string(evening.Ticks())), evening);
    // The fourth text is the first tick after the year 9999, and the fifth does not fit in 64
    // bits.
    for (const char* text : {"", "12x", "-1", "3155378976000000000", "99999999999999999999"})
        EXPECT_EQ(DateTime::ParseTicks(text), std::nullopt) << text;
}

TEST(NearestName, TakesTheFewestSlipsAndNothingFar) {
    const std::vector<std::string_view> names{"Trigger", "TriggerList", "size", "Value", "ab"};
    // Wrong case and swapped neighbours still match, but "ba" does not find "ab", as one slip is
    // too much in so short a name.
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"Triger", "Trigger"},    {"trigger", "Trigger"}, {"Tirgger", "Trigger"}, {"TriggerLst", "TriggerList"},
        {"sise", "size"},         {"value", "Value"},     {"ba", std::nullopt},   {"x", std::nullopt},
        {"Colour", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [wanted, nearest] : cases)
        EXPECT_EQ(NearestName(wanted, names), nearest) << wanted;
    EXPECT_EQ(NearestName("size", {}), std::nullopt);
}

TEST(NearestName, TakesAPathStepByStepElseByItsLastStep) {
    const std::vector<std::string_view> paths{"lidSwing", "chest/lid", "desk/drawer", "desk/drawer/knob"};
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"desk/drwer", "desk/drawer"},      {"chest/lidSwing", "lidSwing"}, {"knob", "desk/drawer/knob"},
        {"drawer/knb", "desk/drawer/knob"}, {"chest/qqqq", std::nullopt},   {"desk/", std::nullopt},
    };
    for (const auto& [wanted, nearest] : cases)
        EXPECT_EQ(NearestPath(wanted, paths), nearest) << wanted;

    // A folder that they share makes no unlike names near, and the same name elsewhere comes first.
    const std::vector<std::string_view> files{"mechanics/lock", "mechanics/closeup", "mechanics/doors",
                                              "furniture/door", "furniture/cup",     "levels/shed/door"};
    // "mechanics/doors" is one letter away from "mechanics/door", yet "furniture/door" wins
    // because its last step matches exactly.
    const std::pair<std::string_view, std::optional<std::string_view>> fileCases[] = {
        {"mechanics/door", "furniture/door"},     {"furnitur/door", "furniture/door"},
        {"levels/shd/door", "levels/shed/door"},  {"furniture/lamp", std::nullopt},
        {"mechanics/zzdeep", std::nullopt},       {"mechanics/lokc", "mechanics/lock"},
        {"mechanic/clseup", "mechanics/closeup"}, {"furniture/cups/lid", std::nullopt},
    };
    for (const auto& [wanted, nearest] : fileCases)
        EXPECT_EQ(NearestPath(wanted, files), nearest) << wanted;
}

TEST(Random, RepeatsWithItsSeedAndKeepsToItsRanges) {
    Random random;
    Random twin;
    random.Seed(7);
    twin.Seed(7);
    // The width of this range does not fit in an int.
    EXPECT_EQ(random.Range(INT_MIN, INT_MAX), twin.Range(INT_MIN, INT_MAX));
    EXPECT_EQ(random.Range(4, 4), 4);

    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-1, 2));
        EXPECT_NEAR(random.Range(2.0f, 4.0f), 3, 1);
        EXPECT_LE(glm::length(random.InsideUnitSphere()), 1);
    }
    // The missing 2 shows that the upper bound of a whole-number range is exclusive.
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

}
}
