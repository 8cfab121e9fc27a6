/*
 * Declares the call that enters the audio instructions in a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Audio {

void RegisterAudioTypes(Engine::TypeRegistry& types);

}
