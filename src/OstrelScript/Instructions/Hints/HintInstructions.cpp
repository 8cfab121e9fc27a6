/*
 * Defines the script entries that set a hint flag, set a hint counter or step a counter by one.
 * All of them run through one instruction template, which knows nothing of flags or counters and
 * calls the definition's own Expect and Write. Expect runs while the instruction is constructed,
 * so a wrong GUID is reported before the entry is ever reached. Write runs in PreUpdate, each time
 * the machine arrives at the entry.
 */
#include "OstrelScript/Instructions/Hints/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Reflection/WrittenAt.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Instructions/Hints/IHintVariablesManager.h"

namespace OstrelScript::Instructions::Hints {

namespace {

/// "levels/shed/room.json: Shed/Key/ZScriptObject.script[0]: SetHintBool", or the kind alone for an entry that code
/// made.
std::string UserOf(const Engine::WrittenAt& entry, std::string_view kind) {
    return entry.WrittenPlace().empty() ? std::string(kind) : fmt::format("{}: {}", entry.WrittenPlace(), kind);
}

// Self must offer Expect(const IHintVariablesManager&) and Write(IHintVariablesManager&), both
// const, since the instruction sees its definition as const.
template <class Self>
class HintInstruction final : public OneShot<Self> {
public:
    HintInstruction(const Self& definition, IHintVariablesManager& variables)
        : OneShot<Self>(definition), variables(variables) {
        // The check logs and returns, so an entry with an unknown GUID still gets its instruction
        // and still calls Write later.
        definition.Expect(variables);
    }

    // Keeps no state between runs: a jump back to an AddHintInt entry counts once more on each
    // pass.
    void PreUpdate(IRegisters&) override { this->data.Write(variables); }

private:
    // Borrowed, so the manager has to outlive the instruction.
    IHintVariablesManager& variables;
};

// Default is the value an entry holds until its field is read: true for a flag, 0 for a counter.
template <class Self, class T, T Default>
struct SetHint : Definition<Self, HintInstruction<Self>>, IInject, Engine::WrittenAt {
    std::string variableName;
    T value = Default;

    static void Describe(Engine::Type<Self>& type) {
        type.Field("variableName", &SetHint::variableName).Field("value", &SetHint::value);
    }
    void Inject(Engine::Container& container) override {
        // For an unknown GUID this stores "NOT_FOUND", which Label then shows in place of the
        // GUID.
        displayName = container.Resolve<IHintVariablesManager>().NameByGuid(variableName);
    }
    LinkedObjects GetLinkedObjects() const override { return LinkedObjects(variableName.empty() ? 1 : 0); }
    // Falls back to the raw GUID as long as Inject has not run.
    std::string Label() const { return displayName.value_or(variableName); }

private:
    std::optional<std::string> displayName;
};

struct SetHintBool final : SetHint<SetHintBool, bool, true> {
    std::string Description() const override {
        return fmt::format("{} HintBool \t<{}>", value ? "SET" : "CLR", Label());
    }
    void Expect(const IHintVariablesManager& variables) const {
        variables.ExpectBool(variableName, UserOf(*this, "SetHintBool"));
    }
    void Write(IHintVariablesManager& variables) const { variables.SetBool(variableName, value); }
};

struct SetHintInt final : SetHint<SetHintInt, int, 0> {
    std::string Description() const override { return fmt::format("HintInt \t<{}> = {}", Label(), value); }
    void Expect(const IHintVariablesManager& variables) const {
        variables.ExpectInt(variableName, UserOf(*this, "SetHintInt"));
    }
    void Write(IHintVariablesManager& variables) const { variables.SetInt(variableName, value); }
};

// Has no Inject step, unlike the two setters, so its description shows the GUID and not the
// display name.
struct AddHintInt final : Definition<AddHintInt, HintInstruction<AddHintInt>>, Engine::WrittenAt {
    std::string variableName;
    bool isAdd = true;

    static void Describe(Engine::Type<AddHintInt>& type) {
        type.Field("variableName", &AddHintInt::variableName).Field("isAdd", &AddHintInt::isAdd);
    }
    std::string Description() const override {
        return fmt::format("{} ONE HintInt \t {}<{}>", isAdd ? "ADD" : "SUB", isAdd ? "++" : "--", variableName);
    }
    void Expect(const IHintVariablesManager& variables) const {
        variables.ExpectInt(variableName, UserOf(*this, "AddHintInt"));
    }
    // The step is fixed at one: a counter at 3 becomes 4 with isAdd and 2 without.
    void Write(IHintVariablesManager& variables) const { variables.SumInt(variableName, isAdd ? 1 : -1); }
};

}

// Each string here matches the kind that the type passes to UserOf, so change both together or the
// log will name a kind that is not registered.
void RegisterHintInstructionTypes(Engine::TypeRegistry& types) {
    types.Add<SetHintBool>("SetHintBool");
    types.Add<SetHintInt>("SetHintInt");
    types.Add<AddHintInt>("AddHintInt");
}

}
