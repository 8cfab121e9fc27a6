#pragma once

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Values/Parameter.h"

namespace OstrelScript {

/// Registers "Parameter<typeName>", and makes it what a plain value means in a field of type `IParameter<T>`.
template <class T>
void RegisterParameter(Engine::TypeRegistry& types, const std::string& typeName) {
    types.Add<Parameter<T>>("Parameter<" + typeName + ">");
    types.SetDefault<IParameter<T>, Parameter<T>>();
}

/// Registers `Variable<T>`, and makes it what a plain value means in a field of type `IValue<T>` or `IVariable<T>`.
template <class T>
void RegisterVariable(Engine::TypeRegistry& types, std::string_view name) {
    types.Add<Variable<T>>(name);
    types.SetDefault<IValue<T>, Variable<T>>();
    types.SetDefault<IVariable<T>, Variable<T>>();
}

void RegisterValueTypes(Engine::TypeRegistry& types);

}
