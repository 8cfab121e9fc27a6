/*
 * Declares the level-select installer and the factory it binds. The installer holds handles to
 * assets and scene objects, which its reflection description exposes by name. The types behind
 * them are only forward-declared, and the source file brings in their full headers.
 */
#pragma once

#include "Engine/Scene/Installer.h"

namespace Engine {
struct InputDescription;
}

namespace OstrelScript::CameraView {
struct ViewSettings;
}

namespace Porvan::Input {
class DioramaRotateBehaviour;
}

namespace Porvan::Menu {
class AfterLevelCards;
class DioramaBehaviour;
class DioramaSelector;
}

namespace OstrelScript {

struct UiSettings;

/// Makes the room models of the level-select scene.
class DioramaFactory {
public:
    explicit DioramaFactory(Engine::Scene& scene) : scene(scene) {}

    /// Without a parent, at the world pose of `place`.
    Engine::SceneObject& Create(const Engine::Template& source, const Engine::Transform& place) const;

private:
    // Not owned: the scene must outlive the factory, which can't be pointed at another one.
    Engine::Scene& scene;
};

/// The composition root of the level-select scene.
class OstrelDioramaInstaller final : public Engine::Installer {
public:
    static void Describe(Engine::Type<OstrelDioramaInstaller>& type);

    void InstallBindings(Engine::Container& container) override;

private:
    // May be left empty, in which case no loading panel is bound.
    Engine::Handle<Engine::SceneObject> loadingPanel;
    Engine::Handle<Engine::InputDescription> inputActionAsset;
    // Supplies the templates for the store and the no-keys dialog.
    Engine::Handle<UiSettings> uiSettings;
    Engine::Handle<CameraView::ViewSettings> viewSettings;
    Engine::Handle<Porvan::Menu::DioramaBehaviour> dioramaBehaviour;
    Engine::Handle<Porvan::Menu::DioramaSelector> dioramaSelector;
    Engine::Handle<Porvan::Menu::AfterLevelCards> afterLevelCards;
    Engine::Handle<Porvan::Input::DioramaRotateBehaviour> dioramaRotateBehaviour;
};

}
