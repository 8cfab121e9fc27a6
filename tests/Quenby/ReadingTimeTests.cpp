#include "ContentChecker.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/IFloatingText.h"
#include "OstrelScript/UI/MonologBehavior.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::Contains;
using testing::Field;
using Kind = ContentChecker::TimedLine::Kind;

// A line has to be whole for this long before it goes, and on screen for a second for each fifteen letters.
constexpr float ReadingSeconds = 1.5f;
constexpr float LettersPerSecond = 15;

/// In seconds from the showing.
struct Sighting {
    /// When all of it could first be read; negative if never.
    float whole = -1;
    /// When it began to go after that: a bubble that fades is gone.
    float gone = -1;
};

bool IsReadable(const Sighting& seen, std::string_view text) {
    const auto letters = static_cast<float>(DecodeUtf8(text).size());
    return seen.whole >= 0 && seen.gone - seen.whole >= ReadingSeconds && seen.gone >= letters / LettersPerSecond;
}

/// The level "Story" under the game's text settings, where one line at a time is shown and watched frame by frame.
class Reader {
public:
    explicit Reader(Game& game) : game(game) {
        game.App().Scenes().LoadScene("Story");
        game.StepSeconds(0.5f);
    }

    Sighting Watch(Kind kind, const LocalizedString& line, float frameTime) {
        const std::string text = game.Resolve<Localization>().Get(line);
        const Shown shown = kind == Kind::Monolog ? ShowMonolog(line, text) : ShowRemark(line, text);
        Sighting seen;
        for (float time = 0; time < 30 && seen.gone < 0;) {
            game.Step(1, frameTime);
            time += frameTime;
            const bool isWhole = shown.isWhole();
            if (isWhole && seen.whole < 0)
                seen.whole = time;
            else if (!isWhole && (seen.whole >= 0 || !shown.isPresent()))
                seen.gone = time;
        }
        // The next line starts on a clear screen.
        EXPECT_TRUE(game.StepUntil([&] { return !shown.isPresent(); }, 1));
        return seen;
    }

private:
    struct Shown {
        std::function<bool()> isPresent;
        std::function<bool()> isWhole;
    };

    Shown ShowMonolog(const LocalizedString& line, const std::string& text) {
        auto& monolog = game.Resolve<OstrelScript::UI::MonologBehavior>();
        monolog.ShowMonolog({{}, line}, 0);
        auto& typed = game.Get<Engine::Text>("Monolog/Panel/Text");
        return {[&monolog] { return monolog.IsOpen(); },
                [&monolog, &typed, text] {
                    return monolog.IsOpen() && typed.GetText() == text &&
                           typed.VisibleCharacters() >= typed.CharacterCount();
                }};
    }

    Shown ShowRemark(const LocalizedString& line, const std::string& text) {
        constexpr std::string_view holder = "FloatingText/Anchor/Holder";
        auto& remarks = game.Resolve<OstrelScript::IFloatingText>();
        Transform& target = game.Object("Gear").GetTransform();
        remarks.LastTapPosition = target.Position();
        remarks.Show(line, &target);
        const SceneObject& bubble = game.Object(holder);
        const auto& group = game.Get<CanvasGroup>(holder);
        auto& label = game.Get<Engine::Text>(std::string(holder) + "/Text");
        return {[&bubble] { return bubble.IsActiveInHierarchy(); },
                [&bubble, &group, &label, text] {
                    return bubble.IsActiveInHierarchy() && group.Alpha() >= 1 && label.GetText() == text;
                }};
    }

    Game& game;
};

std::string Describe(const ContentChecker::TimedLine& line, std::string_view locale, float rate, const Sighting& seen,
                     std::string_view text) {
    return fmt::format("{} {} in {} at {} frames a second, {} letters: whole at {:.2f} s, gone at {:.2f} s: \"{}\"",
                       line.kind == Kind::Monolog ? "monolog" : "remark", line.term, locale, rate,
                       DecodeUtf8(text).size(), seen.whole, seen.gone, text);
}

// Lines are found in the content, so that those added later are held to the same.
TEST(ReadingTime, EveryShippedMonologAndRemarkCanBeReadInEveryLanguage) {
    Game game;
    const Assets shipped(game.Resolve<TypeRegistry>(), game.Resolve<Folders>().content);
    ContentChecker checker(game);
    // Its mistakes are another test's.
    checker.Check(shipped.ListFiles(""));
    const std::set<ContentChecker::TimedLine>& lines = checker.TimedLines();
    ASSERT_THAT(lines, Contains(Field(&ContentChecker::TimedLine::kind, Kind::Monolog)));
    ASSERT_THAT(lines, Contains(Field(&ContentChecker::TimedLine::kind, Kind::Remark)));

    Reader reader(game);
    auto& localization = game.Resolve<Localization>();
    for (const Locale& locale : localization.AvailableLocales()) {
        localization.SelectLocale(locale.code);
        for (const float rate : {60.0f, 20.0f}) {
            for (const ContentChecker::TimedLine& line : lines) {
                const LocalizedString term = LocalizedString::FromText(line.term);
                const std::string text = localization.Get(term);
                const Sighting seen = reader.Watch(line.kind, term, 1 / rate);
                EXPECT_TRUE(IsReadable(seen, text)) << Describe(line, locale.code, rate, seen, text);
            }
        }
    }
}

// What the game shipped with before: a monolog closed after five seconds, typing included, and a remark stayed for
// 0.06 s a letter.
constexpr std::string_view ShortSettings = R"({ "$type": "TextSettings",
    "floatingTextTemplate": { "$asset": "ui/level/floatingText" },
    "minShowTime": 2, "showTimePerCharacter": 0.06, "maxLineLength": 760,
    "floatingChoiceTemplate": { "$asset": "ui/level/floatingChoice" },
    "dialogTextTemplate": { "$asset": "ui/level/dialog" }, "typingSpeed": 45, "typingDelay": 4,
    "monologTextTemplate": { "$asset": "ui/level/monolog" }, "monologDuration": 5, "typingSpeedMonolog": 70 })";

TEST(ReadingTime, ALineThatGoesTooSoonIsCaught) {
    // 83 and 46 letters.
    const std::pair<Kind, std::string> lines[] = {
        {Kind::Monolog, "The tide clock runs slow in winter, so set it by the lighthouse and not the church."},
        {Kind::Remark, "Three dusty jars, and none of them is labelled"},
    };
    for (const bool isShort : {true, false}) {
        Game game;
        if (isShort)
            game.AddContent("settings/text.json", std::string(ShortSettings));
        game.LoadProject();
        Reader reader(game);
        for (const auto& [kind, text] : lines) {
            const Sighting seen = reader.Watch(kind, LocalizedString::FromText(text), 1.0f / 60);
            EXPECT_EQ(IsReadable(seen, text), !isShort) << text << ": " << seen.whole << " s, " << seen.gone << " s";
        }
    }
}

}
