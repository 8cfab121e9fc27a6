#pragma once

#include "OstrelScript/VirtualMachine/VM.h"
#include "OstrelScript/ZScript/ZScriptObject.h"
#include "support/LevelWorld.h"

namespace Testing {

/// Runs one script, on the object "Script", that leaves a trace of what it did. Three further kinds write to it:
/// `Mark` its `text`, `Later` its `text` after `delay`, and `Phases` its phase in each frame of `duration`.
class ScriptRig : public LevelWorld {
public:
    ScriptRig();

    /// `entries` are without their brackets. The level also has the manual triggers "a" and "b".
    void Play(std::string_view entries, std::string_view moreFields = "", std::string_view moreObjects = "");
    /// Steps, and gives what was traced meanwhile.
    std::string Frames(int count = 1, float frameTime = FrameTime);

    OstrelScript::ZScript::ZScriptObject& Script() { return Get<OstrelScript::ZScript::ZScriptObject>("Script"); }
    const OstrelScript::VirtualMachine::VM& Machine() { return *Script().Machine(); }

private:
    std::string trace;
};

// Entries as JSON.
std::string Mark(std::string_view text);
std::string Label(std::string_view name);
std::string Goto(std::string_view name);
std::string WaitFor(std::string_view trigger);
std::string If(std::string_view condition);
inline const std::string Else = R"({ "$type": "Else" })";
inline const std::string EndIf = R"({ "$type": "EndIf" })";
inline const std::string Yes = R"({ "$type": "TrueCondition" })";
inline const std::string No = R"({ "$type": "FalseCondition" })";

std::string Entries(const std::vector<std::string>& entries);

}
