#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript {

/// Script objects, variables, and what they put in a level save.
void RegisterScriptTypes(Engine::TypeRegistry& types);

}
