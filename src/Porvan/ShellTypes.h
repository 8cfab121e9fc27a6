#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Porvan {

/// The installers, the start-up sequence and the level flow.
void RegisterShellTypes(Engine::TypeRegistry& types);

}
