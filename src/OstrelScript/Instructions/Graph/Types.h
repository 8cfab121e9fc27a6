/*
 * Declares the function that registers the graph types, with the registry only forward-declared to
 * keep includes light.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Graph {

void RegisterGraphTypes(Engine::TypeRegistry& types);

}
