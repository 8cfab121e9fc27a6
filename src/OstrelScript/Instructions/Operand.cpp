#include "OstrelScript/Instructions/Operand.h"

#include "Engine/Scene/Component.h"
#include "OstrelScript/Values/IValue.h"

namespace OstrelScript::Instructions {

std::string OperandText(const Engine::HandleBase& operand) {
    const Engine::Object* object = operand.AsObject();
    const auto* variable = dynamic_cast<const INamedVariable*>(dynamic_cast<const Engine::Component*>(object));
    if (variable && !variable->VariableName().empty())
        return variable->VariableName();
    return object ? object->DebugName() : "";
}

}
