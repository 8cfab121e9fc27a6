#pragma once

namespace Engine {
class TypeRegistry;
}

namespace ZView {

/// Registers every class of this layer that files may name.
void RegisterTypes(Engine::TypeRegistry& types);

}
