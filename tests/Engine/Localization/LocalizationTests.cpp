/*
 * Exercises locale selection end to end: the system's locale string and the stored choice decide
 * the starting locale, and lookups then go through the selected table and fall back to English.
 * The fixture tests share one world and its already resolved Localization. The two later tests
 * build a world per case and read the selected locale straight after resolving, so their content
 * and disk must be in place before that.
 */
#include "Engine/Files/Preferences.h"
#include "Engine/Localization/Localization.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct LocalizationTest : testing::Test, Testing::TestWorld {
    LocalizationTest() {
        AddContent("strings/en/garden.json", R"({"fern": "Fern", "moss": "Moss"})");
        AddContent("strings/ru-RU/garden.json", R"({"fern": "Папоротник"})");
    }

    std::string Text(std::string_view name) { return strings.Get(LocalizedString::FromText(name)); }

    // Initialised before the constructor body runs, so Localization already exists when the garden
    // tables are added. The tests rely on a table being read no earlier than the lookup or the
    // locale switch that needs it.
    Localization& strings = Resolve<Localization>();
};

TEST_F(LocalizationTest, TextsFollowTheLocaleAndFallBackToEnglish) {
    std::vector<std::string> heard;
    // Looking the text up inside the handler shows that the new locale is in force by the time the
    // event fires. Four selections leave two entries: repeating "ru-RU" and failing on "xx" notify
    // nobody.
    const Subscription onChange = strings.OnLocaleChanged.Subscribe([&] { heard.push_back(Text("garden/fern")); });
    strings.SelectLocale("ru-RU");
    strings.SelectLocale("ru-RU");
    EXPECT_THROW(strings.SelectLocale("xx"), Error);
    EXPECT_EQ(Text("garden/moss"), "Moss");
    // A text that names no term comes back unchanged, and so does an empty one.
    EXPECT_EQ(Text("1924"), "1924");
    EXPECT_EQ(Text(""), "");
    strings.SelectLocale("en");
    EXPECT_THAT(heard, ElementsAre("Папоротник", "Fern"));
}

TEST_F(LocalizationTest, AMissingTermOrADamagedTableIsReportedOnceAndPlayGoesOn) {
    AddContent("strings/ru-RU/garden.json", R"({"fern": )");
    strings.SelectLocale("ru-RU");
    // The second round repeats both failing lookups, yet one error for the file and one for the
    // term are expected.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Text("garden/fern"), "Fern");
        EXPECT_EQ(Text("garden/rose"), "garden/rose");
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("strings/ru-RU/garden.json"), HasSubstr("rose")));
}

// At a first launch the locale of the device's language and region is taken, else the first of its language.
TEST(Localization, AFirstLaunchTakesTheSystemsLanguageWhenThereIsOneAndElseEnglish) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ru_RU.UTF-8", "ru-RU"}, {"ru", "ru-RU"}, {"pt_PT.UTF-8", "pt-PT"}, {"pt_BR", "pt-BR"}, {"pt", "pt-BR"},
        {"PT_pt@euro", "pt-PT"},  {"en_GB", "en"}, {"de_DE.UTF-8", "en"},    {"C", "en"},        {"C.UTF-8", "en"},
        {"POSIX", "en"},          {"", "en"}};
    for (const auto& [system, expected] : cases) {
        Testing::TestWorld world({.systemLocale = system});
        // Order matters here: a bare "pt" takes pt-BR because it is listed before pt-PT.
        world.AddContent("strings/locales.json", R"([{"code": "en", "name": "English"},
            {"code": "pt-BR", "name": "Português"}, {"code": "pt-PT", "name": "Português europeu"},
            {"code": "ru-RU", "name": "Русский"}])");
        EXPECT_EQ(world.Resolve<Localization>().SelectedLocale().code, expected) << system;
    }
}

// Only the player's choice is kept: one who never chose follows the device's language from run to run.
TEST(Localization, AChoiceIsKeptAcrossRunsWhileItExistsAndOutranksTheSystemsLanguage) {
    std::shared_ptr<Testing::MemoryFileSystem> disk;
    const auto run = [&](const std::string& system, const std::function<void(Testing::TestWorld&)>& play) {
        Testing::TestWorld world({.disk = disk, .systemLocale = system});
        disk = world.ShareDisk();
        // Read before play runs, so the result shows what earlier runs left on the disk, not what
        // this one chooses.
        const std::string startedWith = world.Resolve<Localization>().SelectedLocale().code;
        play(world);
        return startedWith;
    };
    const auto choose = [](std::string code) {
        return [code](Testing::TestWorld& world) { world.Resolve<Localization>().SelectLocale(code); };
    };
    EXPECT_EQ(run("ru_RU.UTF-8", [](auto&) {}), "ru-RU");
    EXPECT_EQ(run("en_GB.UTF-8", choose("ru-RU")), "en");
    EXPECT_EQ(run("en_GB.UTF-8", choose("en")), "ru-RU");
    EXPECT_EQ(run("ru_RU.UTF-8",
                  [](Testing::TestWorld& world) { world.Resolve<Preferences>().SetString("SELECTED_LOCALE", "xx"); }),
              "en");
    // The stored "xx" matches no locale, so the system's language decides again.
    EXPECT_EQ(run("ru_RU.UTF-8", [](auto&) {}), "ru-RU");
    EXPECT_EQ(run("en_GB.UTF-8", [](auto&) {}), "en");
    // The language already showing, chosen, is kept all the same.
    EXPECT_EQ(run("ru_RU.UTF-8", choose("ru-RU")), "ru-RU");
    EXPECT_EQ(run("en_GB.UTF-8", [](auto&) {}), "ru-RU");
}

}
}
