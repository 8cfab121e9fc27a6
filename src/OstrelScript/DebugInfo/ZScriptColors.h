/*
 * Holds one colour per kind of script flow entry and gives each out through a static getter. The
 * getters go through Instance() on every call and return a copy, so they follow whichever settings
 * asset was loaded last and fall back to the defaults below when there is none. A caller that
 * keeps a colour does not see a later load.
 */
#pragma once

#include "Engine/Reflection/Type.h"
#include "OstrelScript/DebugInfo/ToolSettings.h"

namespace OstrelScript {

/// The colours in which a tool lists the flow entries of a script.
class ZScriptColors final : public ToolSettings<ZScriptColors> {
public:
    static void Describe(Engine::Type<ZScriptColors>& type);

    // Needs no object: without a loaded asset, Instance() creates the default one on first use.
    static Engine::Color GotoLabelColor() { return Instance().GotoLabel; }
    static Engine::Color LabelColor() { return Instance().Label; }
    static Engine::Color WaitForItemColor() { return Instance().WaitForItem; }
    static Engine::Color WaitForTriggerColor() { return Instance().WaitForTrigger; }
    static Engine::Color WaitTriggerSwitchColor() { return Instance().WaitTriggerSwitch; }
    static Engine::Color WaitTriggerSwitchRandomColor() { return Instance().WaitTriggerSwitchRandom; }
    static Engine::Color WaitForFloatingChoiceColor() { return Instance().WaitForFloatingChoice; }
    static Engine::Color JumpIfColor() { return Instance().JumpIf; }
    static Engine::Color IfColor() { return Instance().If; }
    static Engine::Color ElseColor() { return Instance().Else; }
    static Engine::Color EndIfColor() { return Instance().EndIf; }
    static Engine::Color SubScriptColor() { return Instance().SubScript; }

private:
    // These defaults apply until an asset supplies others; SubScript is the one entry that differs
    // from white.
    Engine::Color GotoLabel = Engine::Color::White();
    Engine::Color Label = Engine::Color::White();
    Engine::Color WaitForItem = Engine::Color::White();
    Engine::Color WaitForTrigger = Engine::Color::White();
    Engine::Color WaitTriggerSwitch = Engine::Color::White();
    Engine::Color WaitTriggerSwitchRandom = Engine::Color::White();
    Engine::Color WaitForFloatingChoice = Engine::Color::White();
    Engine::Color JumpIf = Engine::Color::White();
    Engine::Color If = Engine::Color::White();
    Engine::Color Else = Engine::Color::White();
    Engine::Color EndIf = Engine::Color::White();
    Engine::Color SubScript{0.8f, 0.3f, 0.1f, 1};
};

}
