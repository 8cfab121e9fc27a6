/*
 * Runs the photo browser against a disk in memory, with pictures that can be told apart by their
 * width. Tests put files into numbered slots, open the browser in its scene, and compare the count
 * and width shown after each tap. Shown order and slot number are separate things: a new picture
 * comes last in the browser whichever slot its file takes.
 */
#include "Porvan/Photocamera/PhotoListManager.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "support/Game.h"
#include "support/MemoryFileSystem.h"

namespace {

using namespace Engine;
using namespace Porvan::Photocamera;
using namespace testing;
using namespace Testing;

class Photos : public Test {
protected:
    Photos() {
        game.LoadProject();
        // A photo is as large as the window, so a width of 54 marks one just taken; those put on
        // disk are at most 10 wide.
        game.Resolve<Screen>().Resize(54, 96);
    }

    static std::string PathOf(int slot) { return fmt::format("/data/player/Development_Photo_{}.png", slot); }

    /// Each is as wide as its slot's number and one, which tells them apart.
    void PutPhotos(std::initializer_list<int> slots) {
        for (const int slot : slots)
            game.Disk().Put(PathOf(slot), game.Resolve<Graphics>().EncodePng(Texture(Image(slot + 1, 1))));
    }

    void OpenBrowser() {
        game.App().Scenes().LoadScene("Development");
        game.Step();
        game.hand.Tap("Buttons/Photos");
    }

    /// The count, and the width of the picture or 0.
    std::pair<std::string, int> Shown() {
        // The image is disabled when there is no photo, and its sprite is then left alone.
        const auto& image = game.Get<UIImage>("Frame/Photo");
        return {game.Get<Text>("Count").GetText(), image.IsEnabled() ? image.Sprite()->Width() : 0};
    }

    std::pair<std::string, int> After(const std::string& button) {
        game.hand.Tap(game.Object("PhotoBrowser").Find("Panel/" + button)->Path());
        return Shown();
    }

    Game game;
};

TEST_F(Photos, TheBrowserStepsThroughTheFilesAndFillsTheLowestFreeSlot) {
    PutPhotos({0, 1, 3});
    OpenBrowser();

    EXPECT_THAT(Shown(), Pair("1/3", 1));
    // From the first photo, Previous wraps round to the last, slot 3 with width 4.
    EXPECT_THAT(After("Buttons/Previous"), Pair("3/3", 4));
    EXPECT_THAT(After("Buttons/Next"), Pair("1/3", 1));

    game.Get<Camera>("Main Camera").backgroundColor = {1, 0, 0, 1};
    EXPECT_THAT(After("Buttons/NewPhoto"), Pair("4/4", 54));
    // Slot 2 was the gap between 1 and 3, though the photo is shown as the fourth.
    const auto saved = game.Resolve<Graphics>().DecodeImage(game.Disk().Peek(PathOf(2)).value());
    EXPECT_EQ(saved->Size(), Vector2(54, 96));
    EXPECT_EQ(saved->Pixels().GetPixel(0, 0), (Color{1, 0, 0, 1}));
}

TEST_F(Photos, DeletingShowsTheNextOrElseTheLast) {
    PutPhotos({0, 1, 2});
    OpenBrowser();

    // Slot 0 is gone, and slot 1 with width 2 moves up to first place.
    EXPECT_THAT(After("Delete"), Pair("1/2", 2));
    EXPECT_FALSE(game.Disk().Peek(PathOf(0)));
    After("Buttons/Next");
    // The file vanishes behind the browser's back; deleting its entry must still work.
    game.Disk().Remove(PathOf(2));
    EXPECT_THAT(After("Delete"), Pair("1/1", 2));
    EXPECT_THAT(After("Delete"), Pair("--/--", 0));
    EXPECT_THAT(After("Buttons/Next"), Pair("--/--", 0));
    // Stepping through an empty list is no error, while deleting from one is.
    EXPECT_THAT(game.TakeErrors(), IsEmpty());

    After("Delete");
    EXPECT_THAT(game.TakeErrors(), ElementsAre("No photos available to delete"));
    EXPECT_THAT(After("Buttons/NewPhoto"), Pair("1/1", 54));
}

TEST_F(Photos, TheEleventhReplacesTheFirstOnlyOnceItIsWritten) {
    PutPhotos({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const auto first = game.Disk().Peek(PathOf(0));
    OpenBrowser();
    auto& photos = game.Resolve<IPhotoListManager>();

    game.Disk().SetCondition(MemoryFileSystem::Condition::Full);
    // The write fails, so the list and the oldest file must both be as before.
    EXPECT_ANY_THROW(photos.NewPhoto());
    EXPECT_THAT(photos.GetIndexAndCount(), Pair(0, 10));
    EXPECT_EQ(game.Disk().Peek(PathOf(0)), first);

    game.Disk().SetCondition(MemoryFileSystem::Condition::Sound);
    EXPECT_THAT(After("Buttons/NewPhoto"), Pair("10/10", 54));
    EXPECT_NE(game.Disk().Peek(PathOf(0)), first);
    EXPECT_THAT(After("Buttons/NewPhoto"), Pair("10/10", 54));
    // Slots 0 and 1 now hold the two newest photos at the end, so the wrap leads to slot 2, width
    // 3.
    EXPECT_THAT(After("Buttons/Next"), Pair("1/10", 3));
    EXPECT_FALSE(game.Disk().Peek(PathOf(10)));
}

TEST_F(Photos, AnUnreadableFileIsSkipped) {
    PutPhotos({1});
    game.Disk().Put(PathOf(0), "torn");
    OpenBrowser();

    // The error names the file, and the sound photo in slot 1 is counted as the only one.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr(PathOf(0))));
    EXPECT_THAT(Shown(), Pair("1/1", 2));
}

TEST_F(Photos, NoneIsTakenBeforeTheSetUpOrAfterItsScene) {
    auto& photos = game.Resolve<IPhotoListManager>();
    EXPECT_FALSE(photos.NewPhoto());
    OpenBrowser();
    game.Load("[]");
    // The manager outlives the scene but must not use what that scene set up.
    EXPECT_FALSE(photos.NewPhoto());

    EXPECT_THAT(game.TakeErrors(), ElementsAre("Failed to take picture.", "Failed to take picture."));
}

}
