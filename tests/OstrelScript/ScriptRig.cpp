/*
 * Builds a small level around one script and turns what that script does into a string that tests
 * can compare. The instruction kinds here append to a single string owned by the rig, which they
 * reach through a Trace value bound in the level's container. RegisterTraceTypes gives each kind
 * the `$type` name under which Play's JSON finds it. Play formats and loads the level, and Frames
 * steps it and hands over the text gathered so far. The free functions at the end build the JSON
 * entries that go into Play.
 */
#include "OstrelScript/ScriptRig.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Definition.h"

namespace Testing {

using namespace OstrelScript;
using namespace OstrelScript::Instructions;

namespace {

// Wraps the reference in a type of its own, so the container can tell it from any other string.
// Copies of it still write to the same string.
struct Trace {
    std::string& text;
};

struct MarkEntry final : Definition<MarkEntry, class MarkInstruction> {
    std::string text;

    static void Describe(Engine::Type<MarkEntry>& type) { type.Field("text", &MarkEntry::text); }
};

class MarkInstruction final : public OneShot<MarkEntry> {
public:
    MarkInstruction(const MarkEntry& definition, Trace& trace) : OneShot(definition), trace(trace) {}

    void PreUpdate(IRegisters&) override { trace.text += data.text; }

private:
    Trace& trace;
};

struct Later final : Definition<Later, class LaterInstruction> {
    std::string text;
    float delay = 0;

    static void Describe(Engine::Type<Later>& type) { type.Field("text", &Later::text).Field("delay", &Later::delay); }
};

class LaterInstruction final : public Delayed<Later> {
public:
    LaterInstruction(const Later& definition, Trace& trace) : Delayed(definition, definition.delay), trace(trace) {}

    void DelayedStart() override {
        trace.text += data.text;
        // The text is written before the throw, so a test sees "!" in the trace as well as the
        // error.
        if (data.text == "!")
            throw Engine::Error("bang");
    }

private:
    Trace& trace;
};

struct Phases final : Definition<Phases, class PhasesInstruction> {
    float duration = 0;
    Engine::Vector2 timing{0, 1};

    static void Describe(Engine::Type<Phases>& type) {
        type.Field("duration", &Phases::duration).Field("timing", &Phases::timing);
    }
};

class PhasesInstruction final : public Running<Phases>, public ITiming {
public:
    PhasesInstruction(const Phases& definition, Trace& trace) : Running(definition), trace(trace) {}

    // Refills the timing from the definition, which also sets any phase left in `time` back to its
    // default.
    void DataUpdate() override { time = {{data.duration}, data.timing}; }
    bool IsBlocking() const override { return false; }
    TimingData& TimeData() override { return time; }
    bool Update(IRegisters&) override {
        // The space keeps the phases of successive frames apart in the trace.
        trace.text += fmt::format("{} ", time.phase);
        return false;
    }

private:
    Trace& trace;
    TimingData time;
};

void RegisterTraceTypes(Engine::TypeRegistry& types) {
    types.Add<MarkEntry>("Mark");
    types.Add<Later>("Later");
    types.Add<Phases>("Phases");
}

}

ScriptRig::ScriptRig() : LevelWorld({.registerTypes = RegisterTraceTypes}) {}

void ScriptRig::Play(std::string_view entries, std::string_view moreFields, std::string_view moreObjects) {
    // Doubled braces are literal braces to fmt, and the five single pairs take the arguments in
    // order. JSON allows no trailing comma, so the comma before `moreFields` or `moreObjects` is
    // written only when that argument has text.
    const std::string json = fmt::format(
        R"([ {{ "name": "a", "components": [ {{ "$type": "ManualTrigger", "$id": "a" }} ] }},
             {{ "name": "b", "components": [ {{ "$type": "ManualTrigger", "$id": "b" }} ] }},
             {{ "name": "Script", "components": [
               {{ "$type": "ZScriptObject", "$id": "script", "$guid": "script", "script": [{}] {}{} }} ] }} {}{} ])",
        entries, moreFields.empty() ? "" : ",", moreFields, moreObjects.empty() ? "" : ",", moreObjects);
    // Bound while the level loads, so that the instructions' constructors can be given it.
    LoadLevel(json, [this](Engine::Container& container) { container.BindValue(Trace{trace}); });
}

std::string ScriptRig::Frames(int count, float frameTime) {
    Step(count, frameTime);
    // Empties the trace as it is read, so each call returns what was written since the call
    // before, including anything from the loading.
    return std::exchange(trace, "");
}

std::string Mark(std::string_view text) {
    // `text` goes in unescaped, so it has to be valid inside a JSON string already.
    return fmt::format(R"({{ "$type": "Mark", "text": "{}" }})", text);
}

std::string Label(std::string_view name) {
    return fmt::format(R"({{ "$type": "Label", "LabelName": "{}" }})", name);
}

std::string Goto(std::string_view name) {
    return fmt::format(R"({{ "$type": "GotoLabel", "LabelName": "{}" }})", name);
}

std::string WaitFor(std::string_view trigger) {
    // `trigger` is an `$id` in the level, such as the "a" or "b" that Play declares.
    return fmt::format(R"({{ "$type": "WaitForTrigger", "Trigger": {{ "$ref": "{}" }} }})", trigger);
}

std::string If(std::string_view condition) {
    // The condition is put in without quotes because it is itself a JSON object, like Yes and No.
    return fmt::format(R"({{ "$type": "If", "Condition": {} }})", condition);
}

std::string Entries(const std::vector<std::string>& entries) {
    return fmt::format("{}", fmt::join(entries, ", "));
}

}
