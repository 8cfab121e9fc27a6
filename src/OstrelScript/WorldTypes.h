#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript {

/// Registers what the world of a level is built from: rooms, close-ups, items and sound, with their save entries and
/// the instructions that drive them.
void RegisterWorldTypes(Engine::TypeRegistry& types);

}
