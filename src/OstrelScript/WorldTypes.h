#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript {

/// Registers what the world of a level is built from: rooms, close-ups, items, sound, and their save entries.
void RegisterWorldTypes(Engine::TypeRegistry& types);

}
