#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Monolist {

void RegisterMonolistTypes(Engine::TypeRegistry& types);

}
