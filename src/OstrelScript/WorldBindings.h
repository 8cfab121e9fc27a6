#pragma once

namespace Engine {
class AudioMixer;
class Camera;
class Container;
struct Color;
struct InputDescription;
}

namespace OstrelScript::CameraView {
struct ViewSettings;
}

namespace OstrelScript::Services {
enum class SceneType;
}

namespace OstrelScript {

/// For the project scope: the audio sources and the two players.
void BindAudio(Engine::Container& container, Engine::AudioMixer& mixer);

/// For every scene: its input actions, its type, the device's back key and the stack of open menus.
void BindBackKey(Engine::Container& container, const Engine::InputDescription& actions, Services::SceneType sceneType);

/// For a level: its cameras, its ambient light and its own copy of the view settings.
void BindCameras(Engine::Container& container, Engine::Camera& mainCamera, const CameraView::ViewSettings& viewSettings,
                 const Engine::Color& defaultAmbientColor);

/// For a level: the game status, the object factories and the back stack.
void BindWorldServices(Engine::Container& container);

}
