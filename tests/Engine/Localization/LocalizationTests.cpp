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

    Localization& strings = Resolve<Localization>();
};

TEST_F(LocalizationTest, TextsFollowTheLocaleAndFallBackToEnglish) {
    std::vector<std::string> heard;
    const Subscription onChange = strings.OnLocaleChanged.Subscribe([&] { heard.push_back(Text("garden/fern")); });
    strings.SelectLocale("ru-RU");
    strings.SelectLocale("ru-RU");
    EXPECT_THROW(strings.SelectLocale("xx"), Error);
    EXPECT_EQ(Text("garden/moss"), "Moss");
    EXPECT_EQ(Text("1924"), "1924");
    EXPECT_EQ(Text(""), "");
    strings.SelectLocale("en");
    EXPECT_THAT(heard, ElementsAre("Папоротник", "Fern"));
}

TEST_F(LocalizationTest, AMissingTermOrADamagedTableIsReportedOnceAndPlayGoesOn) {
    AddContent("strings/ru-RU/garden.json", R"({"fern": )");
    strings.SelectLocale("ru-RU");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Text("garden/fern"), "Fern");
        EXPECT_EQ(Text("garden/rose"), "garden/rose");
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("strings/ru-RU/garden.json"), HasSubstr("rose")));
}

TEST(Localization, TheLocaleIsKeptAcrossRunsWhileItExists) {
    std::shared_ptr<Testing::MemoryFileSystem> disk;
    const auto run = [&](const std::function<void(Testing::TestWorld&)>& play) {
        Testing::TestWorld world({.disk = disk});
        disk = world.ShareDisk();
        const std::string startedWith = world.Resolve<Localization>().SelectedLocale().code;
        play(world);
        return startedWith;
    };
    EXPECT_EQ(run([](Testing::TestWorld& world) { world.Resolve<Localization>().SelectLocale("ru-RU"); }), "en");
    EXPECT_EQ(run([](Testing::TestWorld& world) { world.Resolve<Preferences>().SetString("SELECTED_LOCALE", "xx"); }),
              "ru-RU");
    EXPECT_EQ(run([](auto&) {}), "en");
}

}
}
