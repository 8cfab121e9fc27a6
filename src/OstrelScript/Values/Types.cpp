/*
 * Fills a type registry with the concrete value classes and the names they go by. For some
 * interface types it also sets the class that a plain value stands for. The templates below keep
 * each name and its defaults together, and `RegisterValueTypes` applies them type by type.
 */
#include "OstrelScript/Values/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Values/Parameter.h"
#include "OstrelScript/Values/StateList.h"

namespace OstrelScript {

using namespace Engine;

namespace {

/// A plain value in a field of type `IParameter<T>` then means this class.
template <class T>
void AddParameter(TypeRegistry& types, const std::string& typeName) {
    // The class name is built around the type name, so "bool" registers "Parameter<bool>".
    types.Add<Parameter<T>>("Parameter<" + typeName + ">");
    types.SetDefault<IParameter<T>, Parameter<T>>();
}

/// A plain value in a field of type `IValue<T>` or `IVariable<T>` then means this class.
template <class T>
void AddVariable(TypeRegistry& types, std::string_view name) {
    types.Add<Variable<T>>(name);
    // Defaults are set per interface, so a field declared as `IValue<T>` and one declared as
    // `IVariable<T>` each need their own entry.
    types.SetDefault<IValue<T>, Variable<T>>();
    types.SetDefault<IVariable<T>, Variable<T>>();
}

// Registers a list and its item class under one suffix: "Qt" gives "StateListQt" and
// "StateItemQt".
template <class T>
void AddStateList(TypeRegistry& types, const std::string& suffix) {
    types.Add<StateList<T>>("StateList" + suffix);
    types.Add<StateItem<T>>("StateItem" + suffix);
}

}

void RegisterValueTypes(TypeRegistry& types) {
    AddParameter<bool>(types, "bool");
    AddParameter<float>(types, "float");
    AddParameter<Vector3>(types, "Vector3");
    AddParameter<Quaternion>(types, "Quaternion");
    AddParameter<Color>(types, "Color");
    AddParameter<Placement>(types, "Placement");
    // These are added by name only; the default for `IParameter<float>` is still the
    // `Parameter<float>` set above.
    types.Add<ParameterFloat>("ParameterFloat");
    types.Add<ParameterDuration>("ParameterDuration");
    types.Add<ParameterV3>("ParameterV3");
    types.Add<ParameterTiming>("ParameterTiming");
    // `Vector2` gets no plain `Parameter` here, so a bare value in such a field means a
    // `ParameterTiming`.
    types.SetDefault<IParameter<Vector2>, ParameterTiming>();

    AddVariable<bool>(types, "VariableBool");
    AddVariable<int>(types, "VariableInt");
    AddVariable<float>(types, "VariableFloat");
    AddVariable<Vector3>(types, "VariableV3");
    // The names follow no single pattern, so each is spelled out in full instead of being derived
    // from the type.
    AddVariable<Quaternion>(types, "Variable<Quaternion>");
    AddVariable<Color>(types, "Variable<Color>");
    AddVariable<std::string>(types, "Variable<string>");

    AddStateList<bool>(types, "Bool");
    AddStateList<Color>(types, "Color");
    AddStateList<float>(types, "Float");
    AddStateList<int>(types, "Int");
    AddStateList<Placement>(types, "Placement");
    AddStateList<Quaternion>(types, "Qt");
    AddStateList<std::string>(types, "String");
    AddStateList<Vector3>(types, "V3");
}

}
