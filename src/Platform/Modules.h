#pragma once

#include "Platform/Audio/AudioDevice.h"

namespace Engine {
class Container;
class TypeRegistry;
}

namespace Platform {

/// Registers the kinds of file that the platform decodes.
void RegisterTypes(Engine::TypeRegistry& types);

/// Binds what works the same with and without a window: images, fonts, physics and sound.
void InstallLibraries(Engine::Container& container, AudioDevice::Output sound);

}
