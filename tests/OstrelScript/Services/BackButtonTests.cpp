/*
 * Checks who receives a press of the back button: an open dialog, a custom arrow, the close-up
 * view, a menu, or the application itself. The fixture registers a fake panel as the Dialog entry
 * and gathers each report on whether the button should be shown. Tests put entries on the
 * service's stack with Provide or Show, press back, and look at the panel's flags and the calls
 * that reached the view. The last two tests send the key through a Hand, to cover the path from
 * the hardware button.
 */
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Services/BackButtonService.h"
#include "OstrelScript/Services/ViewStateBackButton.h"
#include "support/Hand.h"
#include "support/RoomWorld.h"

namespace OstrelScript::Services {
namespace {

using enum BackButtonType;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for anything that back can close. The tests steer it through `isOpen` and `isBusy`,
// and a busy panel takes the press without closing.
struct Panel : Engine::Object, IBackButton, IBackConsumer {
    bool CanGoBack() const override { return isOpen; }
    bool ShowBackButton() const override { return isOpen; }
    bool SwallowsBack() const override { return isBusy; }
    void GoBack() override {
        // Cleared before the callback runs, so whatever `onClose` provides finds this panel closed
        // already.
        isOpen = false;
        onClose();
    }

    bool isOpen = true;
    bool isBusy = false;
    std::function<void()> onClose = [] {};
};

class BackButtonTest : public testing::Test {
protected:
    BackButtonTest() {
        world.LoadObjects("", [this](Engine::Container& container) {
            container.Bind<ViewStateBackButton>().Eager();
            // Subscribed during loading, so reports made from then on are caught before a test
            // body starts.
            status = container.Resolve<IBackButtonService>().OnBackButtonStatus.Subscribe(
                [this](bool show) { reports.push_back(show); });
        });
        Service().Register(dialog, Dialog);
    }

    IBackButtonService& Service() { return world.Resolve<IBackButtonService>(); }

    Panel dialog;
    std::vector<bool> reports;
    Engine::Subscription status;
    // Declared last and therefore destroyed first, while the panel and the list that its services
    // refer to still exist.
    Testing::RoomWorld world;
};

TEST_F(BackButtonTest, APressGoesToTheNewestEntryThatCanTakeIt) {
    // Nothing has been provided yet, so this press must leave no event in the recorder.
    Service().GoBack();
    EXPECT_THAT(world.recorder.events, IsEmpty());

    world.Resolve<ViewStateBackButton>().Show();
    Service().Provide(Dialog);
    Service().Provide(Dialog);
    Service().Provide(Item3d);
    // Exactly three reports have come from the calls above. The last one is dropped with its value
    // unchecked, and the first two must be true.
    reports.pop_back();
    EXPECT_THAT(reports, ElementsAre(true, true));

    dialog.isBusy = true;
    Service().GoBack();
    EXPECT_TRUE(dialog.isOpen);
    dialog.isBusy = false;
    Service().GoBack();
    EXPECT_FALSE(dialog.isOpen);
    // Neither the swallowed press nor the one that closed the dialog may reach the view beneath.
    EXPECT_THAT(world.view.TakeCalls(), IsEmpty());

    Service().GoBack();
    EXPECT_THAT(world.view.TakeCalls(), ElementsAre("Exit"));
    // Three presses have followed the one on the empty stack: one swallowed, one closing the
    // dialog and one leaving the view.
    EXPECT_EQ(world.recorder.events.size(), 3);
    world.Resolve<ViewStateBackButton>().Hide();
    EXPECT_THAT(reports, ElementsAre(true, true, false));
}

TEST_F(BackButtonTest, ASaveBringsBackTheCustomArrowAndTheCloseUp) {
    world.Resolve<ViewStateBackButton>().Show();
    world.Resolve<CustomBackButton>().Show();
    // Cleared so that the next check sees what the reload reports: a single true, though two
    // entries come back.
    reports.clear();
    world.Reload(world.Snapshot());
    EXPECT_THAT(reports, ElementsAre(true));

    int clicks = 0;
    const auto clicked = world.Resolve<CustomBackButton>().OnCustomButtonClick.Subscribe([&] { ++clicks; });
    // The arrow was shown last, so it takes the first press. The second goes to the view and
    // leaves `clicks` at 1.
    Service().GoBack();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(world.view.TakeCalls(), IsEmpty());
    Service().GoBack();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(world.view.TakeCalls(), ElementsAre("Exit"));
}

TEST_F(BackButtonTest, AnUnusableEntryLeavesTheStackAsItWas) {
    auto& saver = dynamic_cast<BackButtonService&>(Service());
    const auto& guids = world.Resolve<SceneGuid::IGuidRepository>();
    Service().Provide(Dialog);

    LevelSave::LevelData data;
    data.SetByType("A", 1);
    data.SetByType("B", 1);
    saver.LoadFromLevelData(data, guids);
    // With no entry of its own in the data, the service logs the keys it did find and carries on,
    // whereas the view's button throws.
    EXPECT_TRUE(world.HasLogged("No BackButtonService: A;B"));
    EXPECT_THROW(world.Resolve<ViewStateBackButton>().LoadFromLevelData(data, guids), Engine::Error);
    // Here the key exists but holds a bool, which is logged as missing data. The list of unusable
    // entries after it throws.
    data.SetByType("BackButtonService", true);
    saver.LoadFromLevelData(data, guids);
    EXPECT_TRUE(world.HasLogged("No BackButtonService Data"));
    data.SetByType("BackButtonService", std::vector{10, 11});
    EXPECT_THROW(saver.LoadFromLevelData(data, guids), Engine::Error);

    // The Dialog entry provided at the start still takes the press, so none of the failed loads
    // has cleared the stack.
    Service().GoBack();
    EXPECT_FALSE(dialog.isOpen);
}

TEST_F(BackButtonTest, TheBackKeyClosesMenusBeforeItReachesTheLevel) {
    Panel arrow, menu, question;
    auto& esc = world.Resolve<EscService>();
    world.Resolve<HardwareBackButtonSignal>().Register(arrow, 1);
    esc.Provide(menu);
    // Closing the menu opens a question, which must come next, ahead of the arrow.
    menu.onClose = [&] { esc.Provide(question); };
    // This panel is destroyed at the end of the statement, though it was the newest entry. The
    // first press has to pass over it and reach the menu.
    esc.Provide(*std::make_unique<Panel>());

    Testing::Hand hand{world};
    for (const Panel* next : {&menu, &question, &arrow}) {
        EXPECT_TRUE(next->isOpen);
        hand.Back();
        EXPECT_FALSE(next->isOpen);
    }
    // Nothing is open any more, and in a level that must not quit the application.
    hand.Back();
    EXPECT_FALSE(world.App().IsQuitRequested());
}

TEST(EscServiceTest, QuitsFromABareMainMenu) {
    Testing::RoomWorld world;
    // The scene type is what sets this case apart from the fourth press in the test above: with
    // nothing to close, the main menu quits.
    world.LoadObjects("", [](Engine::Container& container) { container.BindValue(SceneType::MainMenu); });
    Testing::Hand{world}.Back();
    EXPECT_TRUE(world.App().IsQuitRequested());
}

}
}
