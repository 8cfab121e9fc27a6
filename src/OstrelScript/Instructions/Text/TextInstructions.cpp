/*
 * Gives scripts their ways to put words in front of the player, namely dialogs, monologs and
 * floating bubbles, and a log line. A dialog can hold the script until it closes, while a monolog
 * never does. The bubble instructions share BubbleFields and do their work in DelayedStart, after
 * the delay that they pass to Delayed. The UI objects and the random source come in through the
 * constructors and are kept as references, so they must outlive the instructions.
 */
#include "OstrelScript/Instructions/Text/Types.h"

#include "Engine/Core/Random.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/IFloatingChoice.h"
#include "OstrelScript/IFloatingText.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Triggers/FloatingChoiceTrigger.h"
#include "OstrelScript/UI/MonologBehavior.h"

namespace OstrelScript::Instructions::Text {

namespace {

using namespace LocalizationExtensions;
using Engine::LocalizedString;

struct DialogShow final : Definition<DialogShow, class DialogShowInstruction> {
    // Starts with one entry, so a fresh definition already has a line to fill in.
    std::vector<UI::DialogData> dialog{1};
    // Decides both what IsBlocking reports and how long Update goes on.
    bool isBlocking = true;

    static void Describe(Engine::Type<DialogShow>& type) {
        type.Field("dialog", &DialogShow::dialog).Field("isBlocking", &DialogShow::isBlocking);
    }
    std::string Description() const override { return "Dialog show \t<" + JoinTexts(dialog) + ">"; }
};

class DialogShowInstruction final : public Running<DialogShow>, public IPreUpdate {
public:
    DialogShowInstruction(const DialogShow& definition, UI::DialogBehavior& dialog)
        : Running(definition), dialog(dialog) {}

    // Has to come before the first Update, which would otherwise find no open dialog and end at
    // once.
    void PreUpdate(IRegisters&) override { dialog.Show(data.dialog, 0); }
    // Without blocking, this ends at the first update while the dialog stays on screen. With
    // blocking, it ends at the first update that finds the dialog closed. The question goes to the
    // shared DialogBehavior, so a dialog opened there by something else also keeps it waiting.
    bool Update(IRegisters&) override { return !data.isBlocking || !dialog.IsOpen(); }
    bool IsBlocking() const override { return data.isBlocking; }

private:
    UI::DialogBehavior& dialog;
};

/// Ends at its first update; the monolog closes by its own timer.
template <class TData>
class MonologInstruction : public Running<TData>, public IPreUpdate {
public:
    MonologInstruction(const TData& definition, UI::MonologBehavior& monolog)
        : Running<TData>(definition), monolog(monolog) {}

    // Final, as is IsBlocking, so a derived monolog can choose only what it shows in PreUpdate,
    // not how long it runs.
    bool Update(IRegisters&) final { return true; }
    bool IsBlocking() const final { return false; }

protected:
    UI::MonologBehavior& monolog;
};

struct MonologShow final : Definition<MonologShow, class MonologShowInstruction> {
    // One entry, where DialogShow has a list.
    UI::DialogData monolog;

    static void Describe(Engine::Type<MonologShow>& type) { type.Field("monolog", &MonologShow::monolog); }
    std::string Description() const override { return "Monolog show \t<" + monolog.ToString() + ">"; }
};

class MonologShowInstruction final : public MonologInstruction<MonologShow> {
public:
    using MonologInstruction::MonologInstruction;

    void PreUpdate(IRegisters&) override { monolog.ShowMonolog(data.monolog, 0); }
};

/// Shows nothing when it has no terms.
struct MonologShowRandom final : Definition<MonologShowRandom, class MonologShowRandomInstruction> {
    UI::DialogRandomData monolog;

    static void Describe(Engine::Type<MonologShowRandom>& type) { type.Field("monolog", &MonologShowRandom::monolog); }
    std::string Description() const override { return "Monolog show random \t<" + monolog.ToString() + ">"; }
};

class MonologShowRandomInstruction final : public MonologInstruction<MonologShowRandom> {
public:
    MonologShowRandomInstruction(const MonologShowRandom& definition, UI::MonologBehavior& monolog,
                                 Engine::Random& random)
        : MonologInstruction(definition, monolog), random(random) {}

    void PreUpdate(IRegisters&) override {
        // The test keeps the random choice from being made on an empty list.
        if (!data.monolog.terms.empty())
            monolog.ShowMonolog(data.monolog.GetDialogData(random), 0);
    }

private:
    // Used anew on each run, so a repeated instruction can show a different term.
    Engine::Random& random;
};

/// Where and when a bubble shows.
struct BubbleFields {
    /// The bubble is at the last tap and moves with this.
    Engine::Handle<Engine::Transform> target;
    // Passed to Delayed when the instruction is built, not read again from here.
    float delay = 0;

    // Describes only the shared part; each bubble definition has its own Describe, which hides
    // this one and pulls these fields in with Base.
    static void Describe(Engine::Type<BubbleFields>& type) {
        type.Field("target", &BubbleFields::target).Field("delay", &BubbleFields::delay);
    }
};

struct TextFloatingShow final : Definition<TextFloatingShow, class TextFloatingShowInstruction>, BubbleFields {
    LocalizedString term;

    static void Describe(Engine::Type<TextFloatingShow>& type) {
        type.Field("term", &TextFloatingShow::term).Base<BubbleFields>();
    }
    // SanitizeTerm takes a pointer, so that a missing term can be passed as null, as the random
    // version does.
    std::string Description() const override { return "TEXT Float \t<" + SanitizeTerm(&term) + ">"; }
};

class TextFloatingShowInstruction final : public Delayed<TextFloatingShow> {
public:
    TextFloatingShowInstruction(const TextFloatingShow& definition, IFloatingText& floatingText)
        : Delayed(definition, definition.delay), floatingText(floatingText) {}

    // The target is resolved here, after the delay, so it is the object that the handle refers to
    // at that moment.
    void DelayedStart() override { floatingText.Show(data.term, data.target.Get()); }

private:
    IFloatingText& floatingText;
};

/// Shows nothing when it has no terms.
struct TextFloatingShowRandom final : Definition<TextFloatingShowRandom, class TextFloatingShowRandomInstruction>,
                                      BubbleFields {
    // Starts with one element for the same reason as the list in DialogShow; it can still be
    // emptied, which the text and the instruction both allow for.
    std::vector<LocalizedString> termList{1};

    static void Describe(Engine::Type<TextFloatingShowRandom>& type) {
        type.Field("termList", &TextFloatingShowRandom::termList).Base<BubbleFields>();
    }
    std::string Description() const override {
        // Only the first term is shown, whatever the length of the list. The test comes first
        // because front() on an empty vector is undefined.
        return "TEXT Float RNG \t<" + SanitizeTerm(termList.empty() ? nullptr : &termList.front()) + ">";
    }
};

class TextFloatingShowRandomInstruction final : public Delayed<TextFloatingShowRandom> {
public:
    TextFloatingShowRandomInstruction(const TextFloatingShowRandom& definition, IFloatingText& floatingText,
                                      Engine::Random& random)
        : Delayed(definition, definition.delay), floatingText(floatingText), random(random) {}

    void DelayedStart() override {
        // The pick is made after the delay and only from a list that has something in it.
        if (!data.termList.empty())
            floatingText.Show(PickTerm(data.termList, random), data.target.Get());
    }

private:
    IFloatingText& floatingText;
    Engine::Random& random;
};

/// Only opens the bubble: follow it with a wait on the same trigger.
struct TextFloatingChoice final : Definition<TextFloatingChoice, class TextFloatingChoiceInstruction>, BubbleFields {
    // Supplies the choices and is handed to the bubble by reference, so it must be set by the time
    // the delay is over.
    Engine::Handle<Triggers::FloatingChoiceTrigger> choiceTrigger;

    static void Describe(Engine::Type<TextFloatingChoice>& type) {
        type.Field("choiceTrigger", &TextFloatingChoice::choiceTrigger).Base<BubbleFields>();
    }
    std::string Description() const override {
        // The handle is tested before the choices are read, so a definition that is still being
        // filled in can be described.
        const bool hasChoices = choiceTrigger && !choiceTrigger->choices.empty();
        return "TEXT Choice <" + (hasChoices ? JoinTexts(choiceTrigger->choices) : "NO_CHOICES") + ">";
    }
};

class TextFloatingChoiceInstruction final : public Delayed<TextFloatingChoice> {
public:
    TextFloatingChoiceInstruction(const TextFloatingChoice& definition, IFloatingChoice& floatingChoice)
        : Delayed(definition, definition.delay), floatingChoice(floatingChoice) {}

    // Nothing here waits for the answer; this instruction's part ends with the call.
    void DelayedStart() override { floatingChoice.Show(data.target.Get(), *data.choiceTrigger); }

private:
    IFloatingChoice& floatingChoice;
};

// Writes a fixed text to the log at the info level.
struct LogString final : Definition<LogString, class LogInstruction> {
    std::string logString;

    static void Describe(Engine::Type<LogString>& type) { type.Field("logString", &LogString::logString); }
    // OrNotSet affects this text only; the log receives the string as it is.
    std::string Description() const override { return "LOG \t<" + OrNotSet(logString) + ">"; }
};

class LogInstruction final : public OneShot<LogString> {
public:
    using OneShot::OneShot;

    // The text is an argument and not the format string, so braces in it are printed and not read
    // as placeholders.
    void PreUpdate(IRegisters&) override { Engine::Log::Info("{}", data.logString); }
};

}

// These types cannot be named outside this file, so each needs its line here. The strings are the
// registry's names for them and do not follow a renamed struct.
void RegisterTextTypes(Engine::TypeRegistry& types) {
    types.Add<DialogShow>("DialogShow");
    types.Add<MonologShow>("MonologShow");
    types.Add<MonologShowRandom>("MonologShowRandom");
    types.Add<TextFloatingShow>("TextFloatingShow");
    types.Add<TextFloatingShowRandom>("TextFloatingShowRandom");
    types.Add<TextFloatingChoice>("TextFloatingChoice");
    types.Add<LogString>("LogString");
}

}
