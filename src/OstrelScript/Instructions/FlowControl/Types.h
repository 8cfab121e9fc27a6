/*
 * Declares the functions that enter the item waits, jumps and other waits in a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::FlowControl {

void RegisterItemWaitTypes(Engine::TypeRegistry& types);
void RegisterJumpTypes(Engine::TypeRegistry& types);
void RegisterWaitTypes(Engine::TypeRegistry& types);

}
