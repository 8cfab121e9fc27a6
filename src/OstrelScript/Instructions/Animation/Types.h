/*
 * Declares the call that enters the animation instructions in a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Animation {

void RegisterAnimationTypes(Engine::TypeRegistry& types);

}
