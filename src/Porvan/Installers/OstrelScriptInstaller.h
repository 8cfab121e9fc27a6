#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Installer.h"
#include "OstrelScript/Inventory/InventoryItem.h"

namespace Engine {
class Camera;
struct InputDescription;
}

namespace OstrelScript::Audio {
class MusicListBehaviour;
}

namespace OstrelScript::CameraView {
struct ViewSettings;
}

namespace OstrelScript::Tasks {
class RegisterTaskBehaviour;
}

namespace OstrelScript::Text {
struct TextSettings;
}

namespace Porvan::Hints {
class HintContentBehaviour;
class HintsBehaviour;
class HintViewController;
}

namespace OstrelScript {

class Room;
struct UiSettings;

/// The composition root of a level. Instructions need no rows here: the factory makes any class.
class OstrelScriptInstaller final : public Engine::Installer {
public:
    static void Describe(Engine::Type<OstrelScriptInstaller>& type);

    void InstallBindings(Engine::Container& container) override;

private:
    void BindWorld(Engine::Container& container);
    void BindView(Engine::Container& container);
    void BindText(Engine::Container& container);
    void BindHints(Engine::Container& container);
    void BindOverrides(Engine::Container& container);
    void BindRecorder(Engine::Container& container);
    void BindLevelSave(Engine::Container& container);

    Engine::Handle<Engine::InputDescription> inputActionAsset;
    Engine::Handle<UiSettings> uiSettings;
    Engine::Handle<CameraView::ViewSettings> viewSettings;
    Engine::Handle<Text::TextSettings> textSettings;
    /// Empty in a level without tasks.
    Engine::Handle<Tasks::RegisterTaskBehaviour> TaskBehaviour;

    Engine::Handle<Engine::Camera> mainCamera;
    Engine::Handle<Room> startRoom;
    std::vector<Engine::Handle<Room>> rooms;
    /// For the rooms that have none of their own.
    Engine::Color defaultAmbientColor = Engine::Color::White();
    Engine::Handle<Audio::MusicListBehaviour> musicListBehaviour;
    Inventory::Scene3dItemList scene3dItemList;

    /// Each may be left out: it is then looked for in the scene.
    Engine::Handle<Porvan::Hints::HintsBehaviour> hintsBehaviour;
    Engine::Handle<Porvan::Hints::HintContentBehaviour> hintContentBehaviour;
    Engine::Handle<Porvan::Hints::HintViewController> hintViewController;
    bool hideHintsButton = false;
};

}
