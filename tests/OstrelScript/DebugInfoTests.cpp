/*
 * Covers the debugging aids: settings objects read through static functions, and the registry of
 * watched objects. Loading a settings asset changes what the static calls return until the world
 * that loaded it is gone. The registry is static as well, so a test has to empty it itself.
 */
#include "Engine/Assets/Assets.h"
#include "OstrelScript/DebugInfo/TriggerDebugger.h"
#include "OstrelScript/DebugInfo/WatchRegistrator.h"
#include "OstrelScript/DebugInfo/ZScriptColors.h"
#include "OstrelScript/Types.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;
using namespace OstrelScript;
using namespace testing;
using DebugInfo::WatchRegistrator;

TEST(DebugInfo, ToolsUseTheLoadedSettingsOrElseTheDefaults) {
    using enum CloseupLevel;
    const Color blue{0, 0, 1, 1};
    {
        Testing::TestWorld world({.registerTypes = &OstrelScript::RegisterTypes});
        world.AddContent("triggers.json", R"({ "$type": "TriggerDebugger", "TriggerOZ": "#0000ff" })");
        world.AddContent("colors.json", R"({ "$type": "ZScriptColors", "If": "#0000ff" })");
        // The switch is thrown on the loaded instance, yet the static IsEnabled reports it.
        world.Resolve<Assets>().Load<TriggerDebugger>("triggers").Disable();
        world.Resolve<Assets>().Load<ZScriptColors>("colors");

        EXPECT_FALSE(TriggerDebugger::IsEnabled());
        EXPECT_EQ(ZScriptColors::IfColor(), blue);
        const std::pair<CloseupLevel, Color> cases[] = {
            {UNSET, {1, 0, 0, 1}}, {CloseupLevel3, {0, 1, 0.6f, 0.65f}}, {InspectItem, {0.3f, 1, 0.8f, 0.7f}},
            {AllCloseups, blue},   {NoCloseup | CloseupLevel1, blue},    {NoCloseup | CloseupLevel2, {0, 1, 1, 1}},
        };
        // UNSET and the other depths without an entry in the JSON keep their built-in colors, so a
        // settings file may be partial.
        for (const auto& [level, color] : cases)
            EXPECT_EQ(TriggerDebugger::GetColor(level), color) << static_cast<int>(level);
    }
    // The world was destroyed with the block above, and with it both the blue color and the
    // disabled state.
    EXPECT_TRUE(TriggerDebugger::IsEnabled());
    EXPECT_EQ(ZScriptColors::IfColor(), Color::White());
}

TEST(DebugInfo, AWatchedObjectIsKeptOnlyWhileNobodyListens) {
    struct Watched final : Object, DebugInfo::IDebugInfoProvider {
    } early, late;

    WatchRegistrator::Register(early);
    const DebugInfo::IDebugInfoProvider* heard = nullptr;
    const Subscription listening = WatchRegistrator::OnRegistration.Subscribe([&](auto& each) { heard = &each; });
    // Somebody is listening now, so the object is handed to the listener and does not enter the
    // list.
    WatchRegistrator::Register(late);

    EXPECT_EQ(heard, &late);
    EXPECT_THAT(WatchRegistrator::List(), ElementsAre(&early));
    // The list holds a pointer to a local variable, which must be gone from it before the test
    // returns.
    WatchRegistrator::ClearList();
    EXPECT_THAT(WatchRegistrator::List(), IsEmpty());
}

}
