#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Inventory {

/// The 3D item display with its input and overlays.
void RegisterItemDisplayTypes(Engine::TypeRegistry& types);

}
