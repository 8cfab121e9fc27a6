/*
 * Gathers what the view's systems need from a level into one object, which `ViewEcsBehaviour`
 * hands to its system list together with the world. Except for the speed and the two handles, the
 * members are references: they are fixed at construction, and what they refer to must outlive this
 * object. The handles are filled in later, by the objects themselves.
 */
#pragma once

#include "Engine/Core/Handle.h"

namespace Engine {
// Forward declarations are enough for references and handles. Code that calls into a member
// includes that class's own header, as `ViewSystem.cpp` does for `Engine::Time`.
class Camera;
class InputDevices;
class Random;
class Screen;
class Time;
}

namespace OstrelScript {
class ViewStateBackButton;
}

namespace OstrelScript::CameraView {
class CameraSelector;
struct ViewSettings;
}

namespace OstrelScript::Inventory {
class IInventorySubset;
class Item3dDisplay;
}

namespace OstrelScript::Services {
struct GameStatus;
}

namespace ZView {

class GameBackArrowUI;
class HintCloseupObserver;
class ItemInspectorBehaviour;
class RoomManager;
class ViewTransitionReporter;

namespace Input {
class InputBehaviour;
}

/// The services of the level that the view's systems use.
struct SharedData {
    // The camera selector is used only to get its main camera, and the screen only for its size;
    // neither is kept.
    SharedData(const OstrelScript::CameraView::ViewSettings& viewSettings,
               OstrelScript::CameraView::CameraSelector& cameraSelector, RoomManager& roomManager,
               OstrelScript::ViewStateBackButton& viewStateBackButton, ItemInspectorBehaviour& itemInspectorBehaviour,
               Input::InputBehaviour& inputBehaviour, OstrelScript::Inventory::IInventorySubset& inventorySubset,
               OstrelScript::Services::GameStatus& gameStatus, ViewTransitionReporter& viewTransitionReporter,
               OstrelScript::Inventory::Item3dDisplay& item3dDisplay, const Engine::Time& time, Engine::Random& random,
               Engine::InputDevices& inputDevices, const Engine::Screen& screen);

    // Has the same name as its type, so inside this struct the bare name means the member and the
    // type has to be written with its namespace.
    const OstrelScript::CameraView::ViewSettings& ViewSettings;
    Engine::Camera& mainCamera;
    RoomManager& roomManager;
    OstrelScript::ViewStateBackButton& viewStateBackButton;
    ItemInspectorBehaviour& itemInspectorBehaviour;
    Input::InputBehaviour& inputBehaviour;
    OstrelScript::Inventory::IInventorySubset& inventorySubset;
    OstrelScript::Services::GameStatus& gameStatus;
    ViewTransitionReporter& viewTransitionReporter;
    OstrelScript::Inventory::Item3dDisplay& item3dDisplay;
    const Engine::Time& time;
    Engine::Random& random;
    Engine::InputDevices& inputDevices;
    /// Pixels per second of an icon that flies back to its cell.
    float inventoryReturnSpeed;

    // These enter themselves when they are injected.
    Engine::Handle<HintCloseupObserver> hintCloseupObserver;
    // Empty until the arrow has entered itself, so a system has to allow for that before it uses
    // the handle.
    Engine::Handle<GameBackArrowUI> gameBackArrowUi;
};

}
