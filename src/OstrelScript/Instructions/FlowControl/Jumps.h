/*
 * Defines labels, plain and conditional jumps, a switch and If groups, mostly as pairs of an
 * authored definition and the instruction that runs it. An instruction reads its definition
 * through `data` and jumps by giving the registers a label name; those that can be jumped to also
 * implement ILabelInstruction and answer with their name. An If group is built from the same
 * means: `If` goes past the `Else` or to the `EndIf`, and `Else` goes to the `EndIf`.
 */
#pragma once

#include "OstrelScript/Instructions/Conditions/Condition.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Values/IValue.h"

namespace OstrelScript::Instructions::FlowControl {

struct Label final : Definition<Label, class LabelInstruction> {
    std::string LabelName;

    static void Describe(Engine::Type<Label>& type);
    std::string Description() const override;
};

struct GotoLabel final : Definition<GotoLabel, class GotoLabelInstruction> {
    std::string LabelName;

    static void Describe(Engine::Type<GotoLabel>& type);
    std::string Description() const override;
};

struct JumpIf final : Definition<JumpIf, class JumpIfInstruction>, IInject {
    std::string LabelName;
    Engine::Handle<ICondition> Condition;
    // When set, the jump is made if the condition is false.
    bool Invert = false;

    static void Describe(Engine::Type<JumpIf>& type);
    std::string Description() const override;
    void Inject(Engine::Container& container) override;
};

/// Jumps to the label at the position that a value gives.
struct JumpSwitchInt final : Definition<JumpSwitchInt, class JumpSwitchIntInstruction> {
    Engine::Handle<IValue<int>> labelIndex;
    // The order is part of the meaning, as a label is found by position alone. A new label put in
    // front takes over the value 0 and moves the others up by one.
    std::vector<std::string> LabelNames;

    static void Describe(Engine::Type<JumpSwitchInt>& type);
    std::string Description() const override { return "JUMP SWITCH"; }
};

// `Index` is the number of the If group, counted from 1 by the preprocessor.

struct If final : Definition<If, class IfInstruction>, IInject {
    Engine::Handle<ICondition> Condition;
    std::string NothingHere = "Nothing here";
    // The `If`, `Else` and `EndIf` of one group need the same number, and two groups in one script
    // need different ones, or their labels would coincide.
    int Index = 0;

    static void Describe(Engine::Type<If>& type);
    std::string Description() const override;
    void Inject(Engine::Container& container) override;
};

struct Else final : Definition<Else, class ElseInstruction> {
    std::string someString = "Nothing here";
    int Index = 0;

    static void Describe(Engine::Type<Else>& type);
    std::string Description() const override;
};

// A group needs one: without an `Else` the `If` jumps to it, and with one the `Else` does.
struct EndIf final : Definition<EndIf, class EndIfInstruction> {
    std::string someString = "Nothing here";
    int Index = 0;

    static void Describe(Engine::Type<EndIf>& type);
    std::string Description() const override;
};

/// Stands for the entries of one of the script object's sub-scripts. There is no call or return.
struct SubScript final : Directive {
    std::string SubScriptName;

    static void Describe(Engine::Type<SubScript>& type);
    std::string Description() const override;
};

// Adds only its name to the base class: it is a place to jump to and names no label to the
// registers itself.
class LabelInstruction final : public BaseInstruction<Label>, public ILabelInstruction {
public:
    using BaseInstruction::BaseInstruction;

    const std::string& LabelName() const override { return data.LabelName; }
};

class GotoLabelInstruction final : public OneShot<GotoLabel> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters& registers) override { registers.GotoLabel(data.LabelName); }
};

class JumpIfInstruction final : public OneShot<JumpIf> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters& registers) override;
};

class JumpSwitchIntInstruction final : public OneShot<JumpSwitchInt> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters& registers) override;
};

/// The labels that the `Else` and the `EndIf` of a group bear.
struct GroupLabels {
    explicit GroupLabels(int group);

    std::string elseLabel;
    std::string endLabel;
};

class IfInstruction final : public OneShot<If> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters& registers) override;

private:
    // Built once, at creation, from the `data` that the base class has set by then. A number given
    // to the definition later would not reach these names.
    GroupLabels labels{data.Index};
};

/// Only reached from the end of the branch before it.
class ElseInstruction final : public OneShot<Else>, public ILabelInstruction {
public:
    using OneShot::OneShot;

    // Leaves the group once the first branch is done. In group 2, a true condition runs the first
    // branch, arrives here and goes to §EndIf2; a false one goes straight to what follows this
    // instruction.
    void PreUpdate(IRegisters& registers) override { registers.GotoLabel(labels.endLabel); }
    const std::string& LabelName() const override { return labels.elseLabel; }

private:
    GroupLabels labels{data.Index};
};

class EndIfInstruction final : public BaseInstruction<EndIf>, public ILabelInstruction {
public:
    using BaseInstruction::BaseInstruction;

    // The place where both ways through the group meet again.
    const std::string& LabelName() const override { return labels.endLabel; }

private:
    GroupLabels labels{data.Index};
};

}
