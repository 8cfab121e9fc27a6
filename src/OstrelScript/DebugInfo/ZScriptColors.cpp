/*
 * Registers the script colours with the reflection system, pairing each member with a text name.
 */
#include "OstrelScript/DebugInfo/ZScriptColors.h"

namespace OstrelScript {

// A colour added to the class needs a line here too; the names are separate strings, so renaming a
// member leaves them as they were.
void ZScriptColors::Describe(Engine::Type<ZScriptColors>& type) {
    type.Field("GotoLabel", &ZScriptColors::GotoLabel)
        .Field("Label", &ZScriptColors::Label)
        .Field("WaitForItem", &ZScriptColors::WaitForItem)
        .Field("WaitForTrigger", &ZScriptColors::WaitForTrigger)
        .Field("WaitTriggerSwitch", &ZScriptColors::WaitTriggerSwitch)
        .Field("WaitTriggerSwitchRandom", &ZScriptColors::WaitTriggerSwitchRandom)
        .Field("WaitForFloatingChoice", &ZScriptColors::WaitForFloatingChoice)
        .Field("JumpIf", &ZScriptColors::JumpIf)
        .Field("If", &ZScriptColors::If)
        .Field("Else", &ZScriptColors::Else)
        .Field("EndIf", &ZScriptColors::EndIf)
        .Field("SubScript", &ZScriptColors::SubScript);
}

}
