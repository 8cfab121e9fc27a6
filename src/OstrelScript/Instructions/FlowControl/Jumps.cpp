/*
 * Describes the fields of the jump instructions, builds the texts that show them, and carries out
 * the jumps that need a decision. The decision falls in PreUpdate, which gives the registers a
 * label or, as in an `If` whose condition holds, leaves them alone. `If`, `Else` and `EndIf` do
 * not know one another: they meet through label names that GroupLabels builds from the group
 * number. That number must be set before the instructions are created.
 */
#include "OstrelScript/Instructions/FlowControl/Jumps.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/FlowControl/Types.h"

namespace OstrelScript::Instructions::FlowControl {

using Engine::Type;

namespace {

/// Empty until the preprocessor has numbered the group.
std::string GroupText(int group) {
    // Group 3 is shown as IF3, and group 0 as plain IF.
    return group != 0 ? std::to_string(group) : "";
}

}

void Label::Describe(Type<Label>& type) {
    type.Field("LabelName", &Label::LabelName);
}

std::string Label::Description() const {
    return fmt::format("LABEL \t<{}>", OrNotSet(LabelName));
}

void GotoLabel::Describe(Type<GotoLabel>& type) {
    type.Field("LabelName", &GotoLabel::LabelName);
}

std::string GotoLabel::Description() const {
    return fmt::format("GOTO \t<{}>", OrNotSet(LabelName));
}

void JumpIf::Describe(Type<JumpIf>& type) {
    type.Field("LabelName", &JumpIf::LabelName).Field("Condition", &JumpIf::Condition).Field("Invert", &JumpIf::Invert);
}

std::string JumpIf::Description() const {
    return fmt::format("JMP if {} {} to <{}>", Invert ? "NOT" : "", ToText(Condition), OrNotSet(LabelName));
}

// The jump itself needs nothing from the container; it is handed on for the condition's sake.
void JumpIf::Inject(Engine::Container& container) {
    Conditions::DiConditionHelper::InjectCondition(container, Condition.Get());
}

void JumpIfInstruction::PreUpdate(IRegisters& registers) {
    // Jumps on true with Invert off and on false with Invert on. In the other two cases no label
    // is named.
    if (data.Condition->IsTrue() != data.Invert)
        registers.GotoLabel(data.LabelName);
}

void JumpSwitchInt::Describe(Type<JumpSwitchInt>& type) {
    type.Field("labelIndex", &JumpSwitchInt::labelIndex).Field("LabelNames", &JumpSwitchInt::LabelNames);
}

void JumpSwitchIntInstruction::PreUpdate(IRegisters& registers) {
    // The value is read at each run and counts from 0: with the labels Red, Green and Blue, 1
    // jumps to Green.
    registers.GotoLabel(Engine::At(data.LabelNames, data.labelIndex->Value(), "JumpSwitchInt.LabelNames"));
}

// Group 2 gives §Else2 and §EndIf2. All three kinds must take the text from here, as a jump finds
// its target only if both sides spell it alike.
GroupLabels::GroupLabels(int group)
    : elseLabel(fmt::format("§Else{}", group)), endLabel(fmt::format("§EndIf{}", group)) {}

void If::Describe(Type<If>& type) {
    type.Field("Condition", &If::Condition).Field("NothingHere", &If::NothingHere).Field("Index", &If::Index);
}

std::string If::Description() const {
    return fmt::format("IF{} \t<{}>", GroupText(Index), ToText(Condition));
}

void If::Inject(Engine::Container& container) {
    Conditions::DiConditionHelper::InjectCondition(container, Condition.Get());
}

void IfInstruction::PreUpdate(IRegisters& registers) {
    // Naming no label lets the script run on into the first branch.
    if (data.Condition->IsTrue())
        return;
    // A group without an `Else` has no such label, so this is asked first. With an `Else` the jump
    // goes past it: landing on it would run ElseInstruction, which jumps to the end and so skips
    // the very branch that is wanted.
    if (registers.IsLabelDefined(labels.elseLabel))
        registers.GotoAfterLabel(labels.elseLabel);
    else
        registers.GotoLabel(labels.endLabel);
}

void Else::Describe(Type<Else>& type) {
    type.Field("someString", &Else::someString).Field("Index", &Else::Index);
}

std::string Else::Description() const {
    return "ELSE" + GroupText(Index);
}

void EndIf::Describe(Type<EndIf>& type) {
    type.Field("someString", &EndIf::someString).Field("Index", &EndIf::Index);
}

std::string EndIf::Description() const {
    return fmt::format("ENDIF{} label", GroupText(Index));
}

void SubScript::Describe(Type<SubScript>& type) {
    type.Field("SubScriptName", &SubScript::SubScriptName);
}

std::string SubScript::Description() const {
    return fmt::format("SUBSCRIPT  <{}>", OrNotSet(SubScriptName));
}

// SubScript is entered like the rest, although it is a directive without an instruction class.
void RegisterJumpTypes(Engine::TypeRegistry& types) {
    types.Add<Label>("Label");
    types.Add<GotoLabel>("GotoLabel");
    types.Add<JumpIf>("JumpIf");
    types.Add<JumpSwitchInt>("JumpSwitchInt");
    types.Add<If>("If");
    types.Add<Else>("Else");
    types.Add<EndIf>("EndIf");
    types.Add<SubScript>("SubScript");
}

}
