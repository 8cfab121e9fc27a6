#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quenby {

/// Registers every class of this layer that files may name.
void RegisterTypes(Engine::TypeRegistry& types);

/// Registers the classes of this layer and of all below it but the engine.
void RegisterGameTypes(Engine::TypeRegistry& types);

}
