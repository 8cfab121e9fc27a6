/*
 * Defines the instructions that hold a script up for a time, for the view to settle or for a
 * trigger, each as an authored definition and the instruction that runs it. The waits for a time
 * leave Update at false and hand out their DurationData instead, while the wait for the view asks
 * anew at each Update. The waits for a trigger build on TriggerWait, which listens, notes a firing
 * and calls Finish at the next step. In between, the instruction stores what the firing brought;
 * the definition is only read.
 */
#pragma once

#include "OstrelScript/IViewTransitionReporter.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Instructions/FlowControl/TriggerWait.h"
#include "OstrelScript/Values/Parameter.h"

namespace Engine {
class Random;
class Scene;
}

namespace OstrelScript::Instructions {

// Stands in the wider Instructions namespace, not in FlowControl with the wait that uses it here.
struct TriggerLabelTuple {
    Engine::Handle<Triggers::ITriggerSource> Trigger;
    std::string Label;

    static void Describe(Engine::Type<TriggerLabelTuple>& type);
    std::string ToString() const;
};

}

namespace OstrelScript::Instructions::FlowControl {

struct WaitForSeconds final : Definition<WaitForSeconds, class WaitForSecondsInstruction> {
    // Starts as an object and not as null, because the instruction dereferences it as soon as it
    // is created.
    Engine::Handle<IParameter<float>> duration = std::make_shared<ParameterDuration>();

    static void Describe(Engine::Type<WaitForSeconds>& type);
    std::string Description() const override;
};

/// Reads its duration each time it is reached.
struct WaitForVarSeconds final : Definition<WaitForVarSeconds, class WaitForVarSecondsInstruction> {
    // Has no default, so it must be set by the time the wait starts.
    Engine::Handle<IValue<float>> duration;

    static void Describe(Engine::Type<WaitForVarSeconds>& type);
    std::string Description() const override;
};

/// Waits until the view is at rest.
struct WaitForViewChange final : Definition<WaitForViewChange, class WaitForViewChangeInstruction> {
    std::string Description() const override { return "WAIT for view change"; }
};

/// Waits for a firing without an item.
struct WaitForTrigger final : Definition<WaitForTrigger, class WaitForTriggerInstruction> {
    Engine::Handle<Triggers::ITriggerSource> Trigger;

    static void Describe(Engine::Type<WaitForTrigger>& type);
    std::string Description() const override;

    /// What authoring tools offer for `Trigger`: every trigger of the scene under its path.
    static std::vector<std::pair<std::string, Triggers::ITriggerSource*>> GetTriggers(const Engine::Scene& scene);
};

/// Goes on at the label that the player chose.
struct WaitForChoice final : Definition<WaitForChoice, class WaitForChoiceInstruction> {
    // Serves twice: as the trigger to listen to, and as the source of the label once it has fired.
    Engine::Handle<Triggers::ILabelChoice> LabelChoice;

    static void Describe(Engine::Type<WaitForChoice>& type);
    std::string Description() const override;
};

/// Goes on at the label of whichever trigger fires, with or without an item.
struct WaitTriggerSwitch final : Definition<WaitTriggerSwitch, class WaitTriggerSwitchInstruction> {
    // Must not change during a wait, as the instruction keeps a pointer to the entry that fired.
    std::vector<TriggerLabelTuple> SwitchList;

    static void Describe(Engine::Type<WaitTriggerSwitch>& type);
    std::string Description() const override;
};

/// Waits like `WaitForTrigger`, then goes on at any one of the labels.
struct WaitTriggerSwitchRandom final : Definition<WaitTriggerSwitchRandom, class WaitTriggerSwitchRandomInstruction> {
    Engine::Handle<Triggers::ITriggerSource> Trigger;
    // The draw is among positions, so a label entered twice can come up from either of its places.
    std::vector<std::string> labelList;

    static void Describe(Engine::Type<WaitTriggerSwitchRandom>& type);
    std::string Description() const override;
};

class WaitForSecondsInstruction final : public Wait<WaitForSeconds>, public IDuration {
public:
    using Wait::Wait;

    void DataUpdate() override { timeData.DataUpdate(); }
    // Does not end the wait by itself; the end is left to the user of TimeData.
    bool Update(IRegisters&) override { return false; }
    DurationData& TimeData() override { return timeData; }

private:
    // The duration is read once, at creation, after the base class has set `data`. Later starts of
    // the same instruction do not read the parameter again.
    DurationData timeData{data.duration->GetValue()};
};

class WaitForVarSecondsInstruction final : public Wait<WaitForVarSeconds>, public IDuration {
public:
    using Wait::Wait;

    // Puts a new DurationData in place of the old one, so nothing of an earlier run is carried
    // over. If the value is 2 at the first pass and 5 at the second, the waits are set up with 2
    // and then with 5.
    void DataUpdate() override { timeData = {data.duration->Value()}; }
    bool Update(IRegisters&) override { return false; }
    DurationData& TimeData() override { return timeData; }

private:
    // Holds no authored duration until the first DataUpdate, so TimeData is of use only once the
    // wait has started.
    DurationData timeData;
};

class WaitForViewChangeInstruction final : public Wait<WaitForViewChange> {
public:
    WaitForViewChangeInstruction(const WaitForViewChange& definition, ZView::IViewTransitionReporter& view)
        : Wait(definition), view(view) {}

    // With the view already at rest, the first Update ends the wait. A change must therefore have
    // begun by then to be waited for.
    bool Update(IRegisters&) override { return !view.IsTransitioning(); }

private:
    ZView::IViewTransitionReporter& view;
};

class WaitForTriggerInstruction final : public TriggerWait, public IPlayerWait {
public:
    explicit WaitForTriggerInstruction(const WaitForTrigger& definition) : data(definition) {}

private:
    void Subscribe() override { Listen(*data.Trigger); }
    // A firing with an item is passed over, and the wait goes on listening. It does not cancel a
    // plain firing noted just before either, since the base class joins the answers with a logical
    // or.
    bool Accept(Triggers::ITriggerSource&, const Inventory::InventoryItem* item) override { return !item; }

    const WaitForTrigger& data;
};

class WaitForChoiceInstruction final : public TriggerWait, public IPlayerWait {
public:
    explicit WaitForChoiceInstruction(const WaitForChoice& definition) : data(definition) {}

private:
    void Subscribe() override { Listen(*data.LabelChoice); }
    bool Accept(Triggers::ITriggerSource& sender, const Inventory::InventoryItem* item) override;
    // Runs only after an Accept in the same wait, so the label is not left over from an earlier
    // one.
    void Finish(IRegisters& registers) override { registers.GotoLabel(chosenLabel); }

    const WaitForChoice& data;
    std::string chosenLabel;
};

class WaitTriggerSwitchInstruction final : public TriggerWait, public IPlayerWait {
public:
    explicit WaitTriggerSwitchInstruction(const WaitTriggerSwitch& definition) : data(definition) {}

private:
    void Subscribe() override;
    bool Accept(Triggers::ITriggerSource& sender, const Inventory::InventoryItem* item) override;
    // Needs no test for null: the wait ends only after Accept has returned true, and Accept does
    // that only once it has set `fired`.
    void Finish(IRegisters& registers) override { registers.GotoLabel(fired->Label); }

    const WaitTriggerSwitch& data;
    // Points into the definition's list and owns nothing. It is not cleared between runs, but
    // Accept overwrites it before it is used again.
    const TriggerLabelTuple* fired = nullptr;
};

class WaitTriggerSwitchRandomInstruction final : public TriggerWait {
public:
    WaitTriggerSwitchRandomInstruction(const WaitTriggerSwitchRandom& definition, Engine::Random& random)
        : data(definition), random(random) {}

private:
    void Subscribe() override { Listen(*data.Trigger); }
    bool Accept(Triggers::ITriggerSource&, const Inventory::InventoryItem* item) override { return !item; }
    void Finish(IRegisters& registers) override;

    const WaitTriggerSwitchRandom& data;
    // Borrowed, so the generator must outlive the instruction.
    Engine::Random& random;
};

}
