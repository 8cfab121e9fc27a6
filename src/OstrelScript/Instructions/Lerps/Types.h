#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Lerps {

void RegisterLerpTypes(Engine::TypeRegistry& types);

}
