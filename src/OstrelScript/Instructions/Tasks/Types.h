/*
 * Lets callers register the task instructions without seeing their definitions.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Tasks {

void RegisterTaskTypes(Engine::TypeRegistry& types);

}
