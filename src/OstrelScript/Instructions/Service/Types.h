#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Service {

void RegisterServiceTypes(Engine::TypeRegistry& types);

}
