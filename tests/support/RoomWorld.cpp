/*
 * Wraps a test's objects in a scene with a main camera and loads it with the bindings that a room
 * needs. The shipped mixer and input settings are used, while the view, overrides and shell are
 * fakes that the test can reach as members.
 */
#include "support/RoomWorld.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/InputDescription.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Services/EscService.h"
#include "OstrelScript/WorldBindings.h"

namespace Testing {

using namespace OstrelScript;

Engine::Scene& RoomWorld::LoadObjects(std::string_view objects, const Install& install) {
    // Doubled braces are fmt's escape for single ones. The comma is added only when there are
    // objects, so empty input still gives a valid list that holds just the camera.
    const std::string json = fmt::format(
        R"([{{ "name": "Main Camera", "$id": "mainCamera",
               "components": [{{ "$type": "Camera" }}, {{ "$type": "PhysicsRaycaster" }}] }}{} {}])",
        objects.empty() ? "" : ",", objects);

    return LoadLevel(json, [this, install](Engine::Container& container) {
        auto& assets = container.Resolve<Engine::Assets>();
        BindAudio(container, assets.Load<Engine::AudioMixer>("audio/mixer"));
        BindBackKey(container, assets.Load<Engine::InputDescription>("settings/input"), Services::SceneType::Level);
        BindCameras(container, Get<Engine::Camera>("Main Camera"), CameraView::ViewSettings(), DefaultAmbient);
        BindWorldServices(container);

        // One fake answers for several interfaces, so whatever is set on `view` is seen through
        // each of them.
        container.BindInstance<CameraView::IViewStateMachine, CameraView::ICameraShaker, IInputBehaviour,
                               ZView::IViewTransitionReporter, Porvan::Menu::IBlackScreenBehaviour>(view);
        container.BindInstance<Overrides::IOverridesManager>(overrides);
        container.BindInstance<ZSystem::GameState::IGameStateProxy, Services::IProgressManager,
                               Instructions::Cards::ICardCollection>(shell);
        // The caller's bindings come last, after the defaults above. An empty function has to be
        // skipped, because calling it would throw.
        if (install)
            install(container);
    });
}

}
