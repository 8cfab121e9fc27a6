/*
 * Declares the single call that fills a type registry with startup types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Porvan::Init {

void RegisterStartupTypes(Engine::TypeRegistry& types);

}
