#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::FlowControl {

void RegisterJumpTypes(Engine::TypeRegistry& types);
void RegisterWaitTypes(Engine::TypeRegistry& types);

}
