/*
 * Gathers the engine modules into two calls that `Application` makes while it is built: first
 * their types are registered, then their services are bound.
 */
#include "Engine/App/Modules.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Container/Container.h"
#include "Engine/Core/Random.h"
#include "Engine/Files/FileStore.h"
#include "Engine/Files/Preferences.h"
#include "Engine/Graphics/GraphicsModule.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

void RegisterModuleTypes(TypeRegistry& types) {
    RegisterGraphicsTypes(types);
    RegisterPhysicsTypes(types);
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterUITypes(types);
}

void InstallModules(Container& container) {
    InstallGraphics(container);
    container.Bind<Random>();
    container.Bind<FileStore>();
    container.Bind<Preferences>();
    container.Bind<Localization>();
    // Nothing needs to ask for these three, so they are eager: `MakeEager` creates them in time to
    // join the first frame.
    container.Bind<Physics>().Eager();
    container.Bind<AnimationSystem>().Eager();
    container.Bind<AudioSystem>().Eager();
    InstallUI(container);
}

}
