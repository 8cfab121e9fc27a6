/*
 * Connects the engine's interfaces to their implementations: file kinds go into the type registry,
 * while image, font, physics and sound classes are bound in a container.
 */
#include "Platform/Modules.h"

#include "Engine/Container/Container.h"
#include "Platform/Graphics/GraphicsFiles.h"
#include "Platform/Graphics/ImageCodec.h"
#include "Platform/Physics/BulletWorld.h"
#include "Platform/Text/FreeTypeFontReader.h"

namespace Platform {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterGraphicsFiles(types);
}

void InstallLibraries(Engine::Container& container, AudioDevice::Output sound) {
    container.Bind<ImageCodec, Engine::IImageCodec>();
    container.Bind<FreeTypeFontReader, Engine::IFontReader>();
    // Bound through a factory, since the world's class is private to its source file.
    container.BindFrom<Engine::IPhysicsWorld>([](Engine::Container&) { return MakeBulletWorld(); });
    container.Bind<AudioDevice, Engine::IAudioDevice, AudioDevice>(std::move(sound));
}

}
