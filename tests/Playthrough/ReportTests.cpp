#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Base64.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Services/IKeyStore.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/TextInput.h"
#include "OstrelScript/IEnergyManager.h"
#include "Platform/Services/ServiceLink.h"
#include "Platform/Window/Window.h"
#include "Porvan/LevelSave/ILevelSaveService.h"
#include "Porvan/PlayRecorder/RecordPlayerService.h"
#include "Porvan/Report/CloudReportBehaviour.h"
#include "support/FakeWallClock.h"
#include "support/MemoryFileSystem.h"
#include "support/Walk.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Engine;
using namespace Porvan::Report;
using namespace testing;
using Testing::Game;

constexpr const char* Level = "TwoRooms";

/// A player in a level, who turns to support.
struct Player : Game {
    /// With `copyOf`, the level is that scene under the name `level`.
    explicit Player(const Device& device = {}, const Options& options = {}, const std::string& level = Level,
                    const std::string& copyOf = "")
        : Game(device, options) {
        if (!copyOf.empty())
            AddContent("scenes/" + level + ".json", Resolve<Assets>().ReadFile("scenes/" + copyOf + ".json"));
        PlayLevel(level);
    }

    const CloudReport& Client() { return *Resolve<CloudReportBehaviour>().cloudReport; }
    bool Shows(std::string_view path) { return Object(path).IsActiveInHierarchy(); }
    bool CanPress(std::string_view button) { return Get<Button>(button).IsInteractable(); }
    const std::string& Typed(std::string_view field) { return Get<TextInput>(field).GetText(); }

    void OpenReports() {
        hand.Tap("OpenMenu");
        hand.Tap("OpenReport");
        Step(20);
    }

    void Type(std::string_view field, std::string_view text) {
        hand.Tap(field);
        hand.Type(text);
    }

    void FillInForm() {
        OpenReports();
        hand.Tap("NewReport");
        Type("Summary", "The chest is <b>empty");
        Type("ReportForm/Column/Description", "I opened it with the key. Там ничего нет!");
    }

    ReportHolder SendReport() {
        FillInForm();
        Photograph("form");
        hand.Tap("SubmitReport");
        WaitFor("the thanks", [this] { return Shows("ReportSent"); });
        Photograph("sent");
        hand.Tap("BackToGame");
        Step(10);
        return Client().Reports().back();
    }

    std::string Attachment(const ReportHolder& report, std::string_view area, std::string_view extension) {
        return Disk().Read(fmt::format("/data/services/storage/{}/{}/{}.{}", area, Client().GetUserId(),
                                       report.GetReportId(), extension));
    }

    std::vector<std::string> Chat() {
        std::vector<std::string> lines;
        for (const SceneObject* message : Object("ReportMessages").Children())
            lines.push_back(message->Find("Words")->RequireComponent<Text>().GetText());
        return lines;
    }

    /// Taps, swipes and an item drop, which end in the other room.
    void PlayOn() {
        for (const char* thing : {"Key", "Leaves", "Leaves"}) {
            hand.Tap(thing);
            Settle();
        }
        hand.Drag("Cell0", "Chest");
        Settle();
        for (const float by : {500.0f, 500.0f, -500.0f}) {
            hand.Swipe({by, 0});
            Settle();
        }
        hand.Tap("StudyDoor");
        Settle();
    }
};

/// A level save without the two things that differ from run to run.
nlohmann::json StateOf(const std::string& save) {
    auto state = nlohmann::json::parse(save);
    // The replay's own record is not the player's.
    state.erase("recordLength");
    state.at("TypeObjects").erase("LevelTimer");
    state.at("TypeObjects").at("ViewLevelSave").at("baseView").erase("id");
    return state;
}

/// Runs the command that follows those words in docs/support.md, in another process, and gives its output.
std::string RunFromGuide(Player& player, const std::string& folder, std::string_view after, const std::string& report) {
    const std::string guide = DiskFileSystem().Read(player.Resolve<Folders>().content + "/../docs/support.md");
    constexpr std::string_view Opening = "```sh\n";
    const std::size_t start = guide.find(Opening, guide.find(after)) + Opening.size();
    const std::string script =
        fmt::format("cd '{}' && exec >output && report={}/{} && {}", folder, player.Client().GetUserId(), report,
                    guide.substr(start, guide.find("```", start) - start));
    EXPECT_EQ(std::system(script.c_str()), 0) << script;
    return DiskFileSystem().Read(folder + "/output");
}

TEST(Report, ArrivesWithThePictureTheLogTheSaveAndTheRecordAndNoKey) {
    Platform::Window window(glm::ivec2{135, 240});
    Player player({},
                  {.installPlatform = [&](Container& scope) { scope.BindInstance<IRenderDevice>(window.Device()); }});
    player.Resolve<Screen>().Resize(135, 240);
    player.Resolve<Porvan::Energy::IEnergyManager>().ChangeCoins(7);
    player.PlayOn();
    auto& graphics = player.Resolve<Graphics>();
    const Image level = graphics.CaptureScreen()->Pixels();

    const ReportHolder sent = player.SendReport();

    EXPECT_EQ(sent.scene, Level);
    EXPECT_EQ(sent.status, "new");
    const ReportPost& post = sent.report;
    EXPECT_EQ(post.header, "The chest is <b>empty");
    EXPECT_EQ(post.description, "I opened it with the key. Там ничего нет!");
    EXPECT_EQ(post.timestamp, player.Clock().UtcNow().Ticks());
    EXPECT_EQ(post.coins, player.Resolve<Porvan::Energy::IEnergyManager>().Coins());
    EXPECT_EQ(post.keys, player.Resolve<Porvan::Energy::IEnergyManager>().Keys());
    EXPECT_TRUE(post.loadedFromSave);
    EXPECT_EQ(post.resolutionWidth + 'x' + post.resolutionHeight, "135x240");
    EXPECT_EQ(post.gameLanguage, "English");
    EXPECT_THAT((std::vector{post.deviceName, post.deviceModel, post.deviceType, post.os, post.osLanguage,
                             post.processorType, post.graphicsDeviceName, post.version, post.qualityLevel}),
                Each(Not(IsEmpty())));

    EXPECT_TRUE(graphics.DecodeImage(player.Attachment(sent, "images", "png"))->Pixels() == level);
    const std::string log = player.Attachment(sent, "log", "txt");
    const std::string save = player.Attachment(sent, "save", "levelSave");
    const std::string record = player.Attachment(sent, "replay", "recordSave");
    EXPECT_THAT(log, HasSubstr("Log - Loading OstrelScriptInstaller"));
    EXPECT_EQ(save, player.Disk().Read("/data/player/TwoRooms.levelSave"));
    EXPECT_THAT(record, HasSubstr("ItemTriggerItemRecordEvent"));

    const std::string key = player.Resolve<IKeyStore>().Load("SaveData01.dat").value();
    const std::string hex = fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(key.begin(), key.end()), ""));
    EXPECT_THAT(log + save + record, Not(AnyOf(HasSubstr(key), HasSubstr(EncodeBase64(key)), HasSubstr(hex))));
    EXPECT_THAT(player.Disk().List("/data/services/storage"), ElementsAre("images", "log", "replay", "save"));

    EXPECT_TRUE(player.hand.CanReach("OpenMenu"));
    EXPECT_EQ(player.Typed("Summary") + player.Typed("ReportForm/Column/Description"), "");
}

TEST(Report, TakesTheRecordBesideTheSaveWhateverTheLevelIsCalled) {
    // Its save's path says "levelSave" twice, and the record's not at all.
    Player player({}, {}, "levelSave", Level);
    player.PlayOn();
    const ReportHolder sent = player.SendReport();
    EXPECT_EQ(player.Attachment(sent, "save", "levelSave"), player.Disk().Read("/data/player/levelSave.levelSave"));
    EXPECT_EQ(player.Attachment(sent, "replay", "recordSave"), player.Disk().Read("/data/player/levelSave.recordSave"));
}

/// Sends a report after `play`, and expects its record to lead the same level, on another device, to its save.
void ExpectReplayReachesTheSave(const std::string& level, const std::function<void(Player&)>& play) {
    SCOPED_TRACE(level);
    std::string save;
    std::string record;
    {
        Player player({}, {}, level);
        play(player);
        const ReportHolder sent = player.SendReport();
        save = player.Attachment(sent, "save", "levelSave");
        record = player.Attachment(sent, "replay", "recordSave");
    }
    Player developer({}, {}, level);
    developer.GetScene().Instantiate(developer.Resolve<Assets>().Load<Template>("debug/replay"));
    developer.StepSeconds(5);
    developer.Disk().Put(fmt::format("/data/player/{}.recordSave", level), record);
    developer.hand.Tap("LoadRecord");
    developer.hand.Tap("PlayRecord");
    const auto& replayer = developer.Resolve<Porvan::PlayRecorder::RecordPlayerService>();
    developer.WaitFor("the replay", [&] { return !replayer.IsPlaying(); }, 300);
    developer.Settle();

    const std::string path = developer.Resolve<Porvan::LevelSave::ILevelSaveService>().SaveCurrent();
    developer.Step();
    EXPECT_THAT(nlohmann::json::diff(StateOf(developer.Disk().Read(path)), StateOf(save)), IsEmpty());
}

TEST(Report, ItsRecordLeadsAFreshLevelToItsSave) {
    ExpectReplayReachesTheSave(Level, &Player::PlayOn);

    const Testing::Walk tutorial = Testing::Walks::Gatehouse();
    ExpectReplayReachesTheSave(tutorial.scene, [&](Player& player) {
        std::vector<Testing::Act> acts = tutorial.Acts();
        acts.pop_back();
        ReadOn(player);
        for (const Testing::Act& act : acts)
            Perform(player, act);
    });
}

TEST(Report, AnAnswerFromAnotherProcessShowsWhenTheReportIsNextOpenedAlsoInALaterRun) {
    const Game::Device device;
    const std::string folder = device.services->path;
    Player player(device);
    const std::string id = player.SendReport().GetReportId();
    player.OpenReports();
    player.Photograph("list");
    player.hand.Tap("ReportEntry");
    player.Type("Answer", "Any news?");
    player.hand.Tap("SendAnswer");
    player.Step(20);
    EXPECT_EQ(player.Typed("Answer"), "");

    EXPECT_THAT(RunFromGuide(player, folder, "List the reports", id),
                EndsWith(id + "|TwoRooms|The chest is <b>empty\n"));
    EXPECT_THAT(RunFromGuide(player, folder, "Its record holds", id), HasSubstr("Any news?"));
    DiskFileSystem().Write(folder + "/answer.txt", "It's in the \"pantry\".\n", IFileSystem::Access::Shared);
    RunFromGuide(player, folder, "## Answering", id);
    player.WaitFor("the answer", [&] { return player.Client().Reports().at(0).chat.size() == 2; }, 2);
    EXPECT_THAT(player.Chat(), ElementsAre("Any news?"));

    player.hand.Tap("ReportChat/Column/Heading/GoBack");
    player.hand.Tap("ReportEntry");
    EXPECT_THAT(player.Chat(), ElementsAre("Any news?", "It's in the \"pantry\"."));
    player.Photograph("chat");

    Player later(player.Quit());
    later.OpenReports();
    later.hand.Tap("ReportEntry");
    EXPECT_THAT(later.Chat(), SizeIs(2));
}

TEST(Report, AFailedWriteShowsTheErrorAndKeepsTheText) {
    Player player;
    player.Resolve<Localization>().SelectLocale("ru-RU");
    auto& link = player.Resolve<Platform::ServiceLink>();
    player.FillInForm();
    link.Set("Backend.Set", {.delay = 1, .fails = true});

    player.hand.Tap("SubmitReport");
    player.Photograph("sending");
    player.hand.Back();
    EXPECT_TRUE(player.Shows("ReportSending"));
    EXPECT_FALSE(player.hand.CanReach("SubmitReport"));
    player.WaitFor("the error", [&] { return player.Shows("ReportFailed"); });
    player.Photograph("failed");
    EXPECT_THAT(player.TakeErrors(),
                ElementsAre("PostReport encountered an error: NetworkError", "Report send failed"));

    player.hand.Tap("BackToForm");
    player.Photograph("form");
    link.Set("Backend.Set", {});
    player.hand.Tap("SubmitReport");
    player.Step(20);
    EXPECT_TRUE(player.Shows("ReportSent"));
    ASSERT_THAT(player.Client().Reports(), SizeIs(1));
    EXPECT_EQ(player.Client().Reports()[0].report.header, "The chest is <b>empty");
    EXPECT_THAT(player.Client().Reports()[0].report.description, EndsWith("нет!"));
}

TEST(Report, ButtonsWaitForTheSignInAndForEnoughText) {
    Player player;
    player.Resolve<Platform::ServiceLink>().Set("Backend.SignIn", {.delay = 1});
    player.OpenReports();
    player.Photograph("offline");
    EXPECT_FALSE(player.CanPress("NewReport"));
    player.StepSeconds(1);
    EXPECT_EQ(player.Get<Text>("UserId").GetText(), player.Client().GetUserId());

    player.hand.Tap("NewReport");
    EXPECT_FALSE(player.CanPress("SubmitReport"));
    player.Type("Summary", " ");
    EXPECT_TRUE(player.CanPress("SubmitReport"));

    ReportHolder report;
    report.chat = {{"a", {.text = "unseen", .image = "map.png"}}};
    player.hand.Tap("ReportForm/Column/Heading/GoBack");
    player.Resolve<CloudReportBehaviour>().OpenView(report);
    EXPECT_THAT(player.Chat(), ElementsAre("map.png"));
    player.Photograph("image");
    for (const auto& [text, enough] :
         {std::pair{"abc", false}, {"abcd", true}, {"   \n", false}, {"дом", false}, {"🌿🌿", true}}) {
        player.Get<TextInput>("Answer").SetText(text);
        EXPECT_EQ(player.CanPress("SendAnswer"), enough) << text;
    }
}

TEST(Report, TheBackKeyLeavesOneScreenAtATimeAndTheLevelHearsNothingMeanwhile) {
    Player player;
    const auto& record = player.Resolve<OstrelScript::PlayRecorder::IPlayRecorder>().PlayRecord();
    player.hand.Tap("Cabinet");
    player.Settle();
    player.FillInForm();

    player.hand.Back();
    EXPECT_TRUE(player.Shows("ReportForm")) << "it only leaves the field";
    player.hand.Swipe({500, 0});
    player.hand.Tap(Vector2(20, 20));
    player.hand.Back();
    EXPECT_TRUE(player.Shows("ReportList"));
    player.hand.Back();
    EXPECT_FALSE(player.Shows("ReportList"));
    EXPECT_THAT(record, SizeIs(1));

    player.hand.Back();
    EXPECT_THAT(record, SizeIs(2));
}

}
