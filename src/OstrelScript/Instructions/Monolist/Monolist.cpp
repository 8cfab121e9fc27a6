#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Instructions/Monolist/Types.h"
#include "OstrelScript/Instructions/Operand.h"
#include "OstrelScript/Variables/MonoListVariable.h"

namespace OstrelScript::Instructions::Monolist {

namespace {

using Variables::IMonolist;

template <class Self>
class MonolistInstruction final : public OneShot<Self> {
public:
    using OneShot<Self>::OneShot;

    // Both links are followed first, so that a missing target costs no element.
    void PreUpdate(IRegisters&) override { Self::Apply(*this->data.monoList, *this->data.Value); }
};

/// An operation on a list of `T` that reads or writes one `Operand`.
template <class Self, class T, class Operand>
struct MonolistDefinition : Definition<Self, MonolistInstruction<Self>> {
    static void Describe(Engine::Type<Self>& type) {
        type.Field("monoList", &Self::monoList).Field("Value", &Self::Value);
    }

    std::string Description() const override {
        return fmt::format(Self::Text, OperandText(monoList), OperandText(Value));
    }

    Engine::Handle<IMonolist<T>> monoList;
    Engine::Handle<IValue<Operand>> Value;
};

template <class T>
struct MonolistLength final : MonolistDefinition<MonolistLength<T>, T, int> {
    static constexpr std::string_view Text = "MONOLIST \t{1} = {0}.Length()";
    static void Apply(IMonolist<T>& list, IValue<int>& length) { length.SetValue(list.Length()); }
};

template <class T>
struct MonolistPop final : MonolistDefinition<MonolistPop<T>, T, T> {
    static constexpr std::string_view Text = "MONOLIST \t{1} = {0}.Pop()";
    static void Apply(IMonolist<T>& list, IValue<T>& element) { element.SetValue(list.Pop()); }
};

template <class T>
struct MonolistPush final : MonolistDefinition<MonolistPush<T>, T, T> {
    static constexpr std::string_view Text = "MONOLIST \t{0}.Push({1})";
    static void Apply(IMonolist<T>& list, const IValue<T>& element) { list.Push(element.Value()); }
};

template <class T>
struct MonolistRemoveAt final : MonolistDefinition<MonolistRemoveAt<T>, T, int> {
    static constexpr std::string_view Text = "MONOLIST \t{0}.RemoveAt({1})";
    static void Apply(IMonolist<T>& list, const IValue<int>& index) { list.RemoveAt(index.Value()); }
};

template <class T>
struct MonolistRemoveValue final : MonolistDefinition<MonolistRemoveValue<T>, T, T> {
    static constexpr std::string_view Text = "MONOLIST \t{0}.RemoveValue({1})";
    static void Apply(IMonolist<T>& list, const IValue<T>& element) { list.RemoveValue(element.Value()); }
};

template <class T>
void RegisterOperations(Engine::TypeRegistry& types) {
    const std::string prefix = "Monolist" + ValueTypeName<T>();
    types.Add<MonolistLength<T>>(prefix + "Length");
    types.Add<MonolistPop<T>>(prefix + "Pop");
    types.Add<MonolistPush<T>>(prefix + "Push");
    types.Add<MonolistRemoveAt<T>>(prefix + "RemoveAt");
    types.Add<MonolistRemoveValue<T>>(prefix + "RemoveValue");
}

}

void RegisterMonolistTypes(Engine::TypeRegistry& types) {
    RegisterOperations<int>(types);
    RegisterOperations<float>(types);
    RegisterOperations<bool>(types);
    RegisterOperations<Engine::Vector3>(types);
}

}
