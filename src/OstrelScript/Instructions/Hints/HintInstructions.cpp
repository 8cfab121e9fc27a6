#include "OstrelScript/Instructions/Hints/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Instructions/Hints/IHintVariablesManager.h"

namespace OstrelScript::Instructions::Hints {

namespace {

template <class Self>
class HintInstruction final : public OneShot<Self> {
public:
    HintInstruction(const Self& definition, IHintVariablesManager& variables)
        : OneShot<Self>(definition), variables(variables) {
        definition.Expect(variables);
    }

    void PreUpdate(IRegisters&) override { this->data.Write(variables); }

private:
    IHintVariablesManager& variables;
};

template <class Self, class T, T Default>
struct SetHint : Definition<Self, HintInstruction<Self>>, IInject {
    std::string variableName;
    T value = Default;

    static void Describe(Engine::Type<Self>& type) {
        type.Field("variableName", &SetHint::variableName).Field("value", &SetHint::value);
    }
    void Inject(Engine::Container& container) override {
        displayName = container.Resolve<IHintVariablesManager>().NameByGuid(variableName);
    }
    LinkedObjects GetLinkedObjects() const override { return LinkedObjects(variableName.empty() ? 1 : 0); }
    std::string Label() const { return displayName.value_or(variableName); }

private:
    std::optional<std::string> displayName;
};

struct SetHintBool final : SetHint<SetHintBool, bool, true> {
    std::string Description() const override {
        return fmt::format("{} HintBool \t<{}>", value ? "SET" : "CLR", Label());
    }
    void Expect(const IHintVariablesManager& variables) const { variables.ExpectBool(variableName, "SetHintBool"); }
    void Write(IHintVariablesManager& variables) const { variables.SetBool(variableName, value); }
};

struct SetHintInt final : SetHint<SetHintInt, int, 0> {
    std::string Description() const override { return fmt::format("HintInt \t<{}> = {}", Label(), value); }
    void Expect(const IHintVariablesManager& variables) const { variables.ExpectInt(variableName, "SetHintInt"); }
    void Write(IHintVariablesManager& variables) const { variables.SetInt(variableName, value); }
};

struct AddHintInt final : Definition<AddHintInt, HintInstruction<AddHintInt>> {
    std::string variableName;
    bool isAdd = true;

    static void Describe(Engine::Type<AddHintInt>& type) {
        type.Field("variableName", &AddHintInt::variableName).Field("isAdd", &AddHintInt::isAdd);
    }
    std::string Description() const override {
        return fmt::format("{} ONE HintInt \t {}<{}>", isAdd ? "ADD" : "SUB", isAdd ? "++" : "--", variableName);
    }
    void Expect(const IHintVariablesManager& variables) const { variables.ExpectInt(variableName, "AddHintInt"); }
    void Write(IHintVariablesManager& variables) const { variables.SumInt(variableName, isAdd ? 1 : -1); }
};

}

void RegisterHintInstructionTypes(Engine::TypeRegistry& types) {
    types.Add<SetHintBool>("SetHintBool");
    types.Add<SetHintInt>("SetHintInt");
    types.Add<AddHintInt>("AddHintInt");
}

}
