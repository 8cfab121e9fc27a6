/*
 * Enters script objects, their saved data and the script variables in the engine's type registry,
 * each under a fixed string. Variables go through one template, so supporting another value type
 * takes one more call.
 */
#include "OstrelScript/ScriptTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/DebugInfo/TriggerDebugger.h"
#include "OstrelScript/DebugInfo/ZScriptColors.h"
#include "OstrelScript/LevelSave/EditorIgnoreLoad.h"
#include "OstrelScript/Variables/MonoListVariable.h"
#include "OstrelScript/Variables/MonoVariable.h"
#include "OstrelScript/VirtualMachine/VM.h"
#include "OstrelScript/ZScript/ZScriptObject.h"
#include "OstrelScript/ZScript/ZScriptPattern.h"

namespace OstrelScript {

namespace {

// Two spellings are needed: `suffix` ends the names of the components, while `typeName` goes
// between the angle brackets. For `Engine::Vector3`, "V3" and "Vector3" give "MonoVariableV3",
// "MonoListVariableV3" and "ListData<Vector3>".
template <class T>
void AddVariables(Engine::TypeRegistry& types, const std::string& suffix, const std::string& typeName) {
    types.Add<Variables::MonoVariable<T>>("MonoVariable" + suffix);
    types.Add<Variables::MonoListVariable<T>>("MonoListVariable" + suffix);
    types.Add<Variables::ListData<T>>("ListData<" + typeName + ">");
}

}

// The names are written out here, so renaming a C++ class does not change what it is registered
// as.
void RegisterScriptTypes(Engine::TypeRegistry& types) {
    types.Add<ZScript::ZScriptObject>("ZScriptObject");
    types.Add<VirtualMachine::VMData>("VMData");
    types.Add<LevelSave::EditorIgnoreLoad>("EditorIgnoreLoad");
    types.Add<ZScript::ZScriptPattern>("ZScriptPattern");
    types.Add<ZScriptColors>("ZScriptColors");
    types.Add<TriggerDebugger>("TriggerDebugger");

    AddVariables<bool>(types, "Bool", "bool");
    AddVariables<float>(types, "Float", "float");
    AddVariables<int>(types, "Int", "int");
    AddVariables<Engine::Quaternion>(types, "Qt", "Quaternion");
    AddVariables<Engine::Vector3>(types, "V3", "Vector3");
}

}
