/*
 * Runs the game's startup from first launch to the first level and checks which services ran, what
 * was asked and what was remembered. A test prepares preferences or the service link first, then
 * launches, then moves game time forward by steps, because settings made later could miss the
 * service that reads them. The state name is the progress marker: it stays empty while the startup
 * sequence runs and becomes PlayLevelState at its end. What has to survive a restart travels in
 * the device that Quit returns, from which the next Game is built.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Files/Preferences.h"
#include "Engine/Serialization/PlainJson.h"
#include "Engine/Services/IGamesService.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/IAdmobProvider.h"
#include "OstrelScript/ZLog.h"
#include "Platform/Services/LocalAdService.h"
#include "Platform/Services/ServiceLink.h"
#include "Porvan/Services/IBundleSceneLoader.h"
#include "Porvan/Settings/FpsSettings.h"
#include "support/Game.h"

namespace {

using Platform::ServiceLink;
using testing::ElementsAre;
using Testing::Game;
using testing::HasSubstr;

// Stores 1, the same value that accepting the form leaves behind, so a test can reach the level
// without answering it. Call it before Launch.
void StoreConsent(Game& game) {
    game.Resolve<Engine::Preferences>().SetInt("CONSENT", 1);
}

// Adds the mark that a finished quality test leaves, so neither the form nor that test takes up
// time where service failures and timeouts are examined.
void StoreFirstRunAnswers(Game& game) {
    StoreConsent(game);
    game.Resolve<Engine::Preferences>().SetInt("STRESS_TESTED_7", 1);
}

TEST(Startup, WaitsForTheConsentFormAndTellsTheAdServiceItsAnswer) {
    for (const bool accepts : {true, false}) {
        Game game;
        const auto& ads = game.Resolve<Platform::LocalAdService>();
        game.Launch();
        // Forty seconds without an answer must change nothing: the form has no timeout within that
        // span, and the ad service stays unconfigured until the player decides.
        game.StepSeconds(40);
        EXPECT_FALSE(ads.Configuration());
        EXPECT_EQ(game.State(), "");

        game.AnswerConsent(accepts);
        game.WaitForState("PlayLevelState");
        // The two flags are opposites: accepting gives hasConsent true and doNotSell false,
        // refusing the reverse. A refusal is stored too, as 2, so it differs from the 1 of an
        // acceptance.
        EXPECT_EQ(ads.Configuration().value().hasConsent, accepts);
        EXPECT_NE(ads.Configuration().value().doNotSell, accepts);
        EXPECT_EQ(game.Resolve<Engine::Preferences>().GetInt("CONSENT"), accepts ? 1 : 2);
    }
}

// A player meets the consent form and the tutorial in the device's language when the game has it, else in English.
TEST(Startup, TheFirstStartSpeaksTheSystemsLanguageWhenTheGameHasIt) {
    // The system's name and the folder's name are written differently: ru_RU.UTF-8 must lead to
    // strings/ru-RU, while C names no language and must lead to strings/en.
    for (const auto& [system, locale] : {std::pair("ru_RU.UTF-8", "ru-RU"), std::pair("C", "en")}) {
        SCOPED_TRACE(system);
        Game game(Game::Device(), {.systemLocale = system});
        // Takes the expected words from the game's own string tables, so rewording a translation
        // does not break the test. A term missing from the table throws at the lookup.
        const auto text = [&](const std::string& table, const std::string& term) {
            const std::string file = fmt::format("strings/{}/{}.json", locale, table);
            return Engine::PlainJson::Read<std::map<std::string, std::string>>(
                       game.Resolve<Engine::Assets>().ReadFile(file))
                .at(term);
        };
        game.Launch();
        game.WaitFor("the consent form", [&] { return game.Object("ConsentForm").IsActiveSelf(); });
        EXPECT_EQ(game.Get<Engine::Text>("ConsentForm/Panel/Title").GetText(), text("shell", "consentTitle"));
        EXPECT_EQ(game.Get<Engine::Text>("ConsentForm/Panel/Accept").GetText(), text("shell", "consentAccept"));
        game.AnswerConsent(true);
        // The page may not exist yet, and may be there before its text is, so the pointer, the
        // visibility and the text are tested in that order.
        game.WaitFor("the tutorial's first line", [&] {
            const Engine::SceneObject* page = game.TryObject("Dialog/Page/Paper");
            return page && page->IsActiveInHierarchy() && !page->RequireComponent<Engine::Text>().GetText().empty();
        });
        EXPECT_EQ(game.Get<Engine::Text>("Dialog/Page/Paper").GetText(), text("gatehouse", "opening1"));
    }
}

TEST(Startup, TheSecondStartAsksAndTestsNothing) {
    Game first;
    first.Boot();
    Game game(first.Quit());
    game.Launch();

    // Game time, on the fixed step: the half second and a few frames for each service.
    game.WaitFor("the tutorial", [&] { return game.State() == "PlayLevelState"; }, 1);
    EXPECT_TRUE(game.HasLogged("Already stress tested"));
    // A service that has nothing to do on this platform still has to report itself ready, or the
    // sequence would not move on.
    EXPECT_TRUE(game.HasLogged("Service <ATTBehaviour> is ready") && game.HasLogged("Skipping... (not iOS)"));
    EXPECT_TRUE(OstrelScript::ZLog::BackendReady());
}

TEST(Startup, GoesOnWhenEveryServiceFailsAndDoesNotAskForASignInAgain) {
    Game first;
    StoreFirstRunAnswers(first);
    first.Resolve<ServiceLink>().Set("", {.fails = true});
    first.Launch();
    first.WaitFor("the tutorial", [&] { return first.State() == "PlayLevelState"; }, 1);

    // Exactly one error is allowed here. The failures of the other services appear as log messages
    // instead, and the ad service even counts as ready.
    EXPECT_THAT(first.TakeErrors(), ElementsAre(HasSubstr("NetworkError")));
    EXPECT_TRUE(first.HasLogged("Service <BackendInit> fail @Backend"));
    EXPECT_TRUE(first.HasLogged("Service <PlatformServicesInit> fail @OnlineServices"));
    EXPECT_TRUE(first.HasLogged("Service <AdmobInit> is ready @Ads"));
    EXPECT_FALSE(OstrelScript::ZLog::BackendReady());

    // No failure is set for the second game, so its missing sign-in comes from the refusal
    // remembered on the device and not from a broken link.
    Game second(first.Quit());
    second.Boot();
    EXPECT_TRUE(second.HasLogged("Login was declined previously, skipping..."));
    EXPECT_FALSE(second.Resolve<Engine::IGamesService>().IsSignedIn());
}

TEST(Startup, SilentServicesTimeOutAndTheirLateAnswersStillCount) {
    Game game;
    StoreFirstRunAnswers(game);
    game.Resolve<ServiceLink>().Set("", {.silent = true});
    game.Launch();
    // The waits add up to 45 seconds of game time, after which startup is still under way. The
    // next wait sees it through to the level.
    game.StepSeconds(5 + 5 + 5 + 30);
    EXPECT_EQ(game.State(), "");
    game.WaitFor("the tutorial", [&] { return game.State() == "PlayLevelState"; }, 1);
    EXPECT_TRUE(game.HasLogged("Service <PlayGamesInit> timed out @GamesSignIn"));

    // The link answers again once the level is running. Requests that startup gave up on must
    // still complete and take effect within 20 frames.
    game.Resolve<ServiceLink>().Set("", {});
    game.Step(20);
    EXPECT_TRUE(OstrelScript::ZLog::BackendReady());
    EXPECT_TRUE(game.Resolve<Porvan::Ads::IAdmobProvider>().RewardedHintIsReady());
    EXPECT_TRUE(game.HasLogged("Logged to Social Platform"));
}

TEST(Startup, TheServicesOfOtherBuildsRunInTheirOrder) {
    struct Loader final : Porvan::Services::IBundleSceneLoader {
        const Porvan::Services::AssetBundle* ScenesBundle() const override { return nullptr; }
        bool IsLoaded() const override { return loaded == "levels"; }
        Engine::Routine LoadBundle(std::string bundleName) override {
            // Makes the load last two seconds of game time. IsLoaded turns true after that, and
            // for the bundle named levels alone.
            co_await Engine::WaitSeconds{2};
            loaded = bundleName;
        }
        std::string loaded;
    };
    Game game;
    game.LoadProject([](Engine::Container& project) { project.Bind<Loader, Porvan::Services::IBundleSceneLoader>(); });
    game.Load(R"([ { "name": "Tracking", "$id": "a", "components": [ { "$type": "ATTBehaviour" } ] },
                   { "name": "Bundle", "$id": "b", "components": [ { "$type": "AssetBundleInit" } ] },
                   { "name": "SignIn", "$id": "c", "components": [ { "$type": "PlayGamesInitIos" } ] },
                   { "components": [ { "$type": "GameInit", "tutorial": { "sceneName": "TwoRooms" },
                                       "services": [ { "$ref": "a" }, { "$ref": "b" }, { "$ref": "c" } ] } ] } ])");
    // One second is shorter than the loader's two, so this check falls before the bundle can have
    // arrived and the service behind it can have run.
    game.StepSeconds(1);
    EXPECT_FALSE(game.HasLogged("Skipping... (not iOS)"));

    game.WaitFor("the level", [&] { return game.State() == "PlayLevelState"; }, 2);
    EXPECT_TRUE(game.TryObject("Tracking"));
    EXPECT_FALSE(game.TryObject("SignIn"));
}

TEST(Startup, AnEntryWithoutAServiceEndsTheSequence) {
    Game game;
    game.LoadProject();
    // The object has no components, hence no service. Unlike a service that fails or times out,
    // such an entry is not passed over: the level is not reached.
    game.Load(R"([ { "name": "Plain", "$id": "plain" },
                   { "components": [ { "$type": "GameInit", "services": [ { "$ref": "plain" } ] } ] } ])");
    game.StepSeconds(1);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Service must implement IStartupService on GO Plain")));
    EXPECT_EQ(game.State(), "");
}

TEST(Startup, TheQualityTestKeepsTheBestSmoothLevelBelowTheTop) {
    // The frame rates are indexed by quality level. The first row expects level 1 at 58 frames,
    // though level 2 still makes 56. The second expects level 2, though 60 is reached at level 3.
    // The third expects level 0, the fastest at 50.
    const struct {
        std::array<float, 4> framesPerSecond;
        int chosen;
    } cases[] = {{{60, 58, 56, 40}, 1}, {{40, 40, 40, 60}, 2}, {{50, 40, 30, 20}, 0}};
    for (const auto& [framesPerSecond, chosen] : cases) {
        Game game;
        StoreConsent(game);
        game.Launch();
        const auto& settings = game.Resolve<Porvan::FpsSettings>();
        // The frame's length follows the level in force at that moment, so 40 frames per second
        // gives steps of 0.025 seconds. The limit of 1000 frames turns a startup that hangs into a
        // failed check.
        for (int frame = 0; frame < 1000 && game.State().empty(); ++frame)
            game.Step(1, 1 / framesPerSecond.at(settings.GetQuality()));

        EXPECT_EQ(settings.GetQuality(), chosen);
        EXPECT_EQ(game.Resolve<Engine::Preferences>().GetInt("STRESS_TESTED_7"), 1);
    }
}

}
