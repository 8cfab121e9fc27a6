/*
 * Fills dependency containers in four steps that a caller picks by scope: sound for the project,
 * input and the back key for every scene, cameras and world services for a level. Each step adds
 * its bindings to the container it is given and keeps nothing itself.
 */
#include "OstrelScript/WorldBindings.h"

#include "Engine/App/Application.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Container/Container.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/InputActions.h"
#include "OstrelScript/Audio/AudioSourcesProvider.h"
#include "OstrelScript/Audio/SoundPlayer.h"
#include "OstrelScript/CameraView/CameraGimbal.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Services/AmbientSettingsService.h"
#include "OstrelScript/Services/BackButtonService.h"
#include "OstrelScript/Services/GameStatus.h"
#include "OstrelScript/Services/ObjectFactories.h"

namespace OstrelScript {

using namespace CameraView;
using namespace Services;
using Engine::Container;

void BindAudio(Container& container, Engine::AudioMixer& mixer) {
    container.BindInstance(mixer);
    container.Bind<Audio::AudioSourcesProvider>();
    container.Bind<Audio::SoundPlayer>();
    container.Bind<Audio::MultiTrackSoundPlayer>().Eager();
}

void BindBackKey(Container& container, const Engine::InputDescription& actions, SceneType sceneType) {
    // The factory holds `actions` by reference and takes the devices from the scope that it is
    // handed, so the description must outlive this call and still exist when the factory runs.
    container.BindFrom<Engine::InputActionAsset>([&actions](Container& scope) {
        return std::make_unique<Engine::InputActionAsset>(scope.Resolve<Engine::InputDevices>(), actions);
    });
    container.BindValue(sceneType);
    container.Bind<HardwareBackButtonSignal>();
    // Eager, or the back key would not quit a main menu in which no panel has been opened yet.
    container.Bind<EscService, EscService, IEscService>().Eager();
}

void BindCameras(Container& container, Engine::Camera& mainCamera, const ViewSettings& viewSettings,
                 const Engine::Color& defaultAmbientColor) {
    // Works on a copy, so that the ambient colour of one level does not leak into the view
    // settings that the caller passed in.
    ViewSettings levelSettings = viewSettings;
    levelSettings.AmbientColor = defaultAmbientColor;
    container.BindValue(std::move(levelSettings));
    container.BindValue(SceneCameras{mainCamera});
    container.Bind<CameraSelector>();
    container.Bind<CameraGimbal>();
    container.Bind<CameraTransform>();
    container.Bind<AmbientSettingsService>();
}

void BindWorldServices(Container& container) {
    container.Bind<GameStatus>();
    // Bound under the base types, so code asks for `ItemUIFactory` or `SceneObjectFactory` and
    // does not name the custom classes.
    container.Bind<CustomItemUIFactory, ItemUIFactory>();
    container.Bind<CustomSceneObjectFactory, SceneObjectFactory>();
    container.Bind<BackButtonService, IBackButtonService>();
    // Eager, so that it is there to be restored from a save.
    container.Bind<CustomBackButton>().Eager();
}

}
