/*
 * Declares the function that registers the inventory instructions, with the registry only
 * forward-declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Inventory {

void RegisterInventoryTypes(Engine::TypeRegistry& types);

}
