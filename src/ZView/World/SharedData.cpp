/*
 * Fills the bundle of references that the view's systems share. The constructor stores what it is
 * given and derives two members, the main camera and the return speed of inventory icons. Both are
 * worked out once, so a later change of the screen size does not alter the speed.
 */
#include "ZView/World/SharedData.h"

#include "Engine/Graphics/Screen.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/CameraView/ViewSettings.h"

namespace ZView {

using namespace OstrelScript;

// The return speed is the screen's diagonal times `ReturnItemSpeed`, which makes it scale with the
// resolution: at 800 by 600 the diagonal is 1000, so a setting of 2 gives 2000 pixels per second.
SharedData::SharedData(const CameraView::ViewSettings& viewSettings, CameraView::CameraSelector& cameraSelector,
                       RoomManager& roomManager, ViewStateBackButton& viewStateBackButton,
                       ItemInspectorBehaviour& itemInspectorBehaviour, Input::InputBehaviour& inputBehaviour,
                       Inventory::IInventorySubset& inventorySubset, Services::GameStatus& gameStatus,
                       ViewTransitionReporter& viewTransitionReporter, Inventory::Item3dDisplay& item3dDisplay,
                       const Engine::Time& time, Engine::Random& random, Engine::InputDevices& inputDevices,
                       const Engine::Screen& screen)
    : ViewSettings(viewSettings),
      mainCamera(cameraSelector.MainCamera()),
      roomManager(roomManager),
      viewStateBackButton(viewStateBackButton),
      itemInspectorBehaviour(itemInspectorBehaviour),
      inputBehaviour(inputBehaviour),
      inventorySubset(inventorySubset),
      gameStatus(gameStatus),
      viewTransitionReporter(viewTransitionReporter),
      item3dDisplay(item3dDisplay),
      time(time),
      random(random),
      inputDevices(inputDevices),
      inventoryReturnSpeed(glm::length(screen.Size()) * viewSettings.ReturnItemSpeed) {}

}
