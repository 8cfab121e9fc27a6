/*
 * Fills a level's container from the objects and settings linked to the installer. Describe names
 * the fields so that they can be set from outside, and InstallBindings then runs the Bind steps,
 * which hand those fields to the container or to shared binding functions. The steps share no
 * state but the fields and the container. Their order matters, because it becomes the order in
 * which the services run.
 */
#include "Porvan/Installers/OstrelScriptInstaller.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/InputDescription.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Audio/AudioSourceLevelSave.h"
#include "OstrelScript/Audio/AudioSourcesProvider.h"
#include "OstrelScript/CameraView/ViewInputController.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Hints/HintViewController.h"
#include "OstrelScript/Hints/HintsBehaviour.h"
#include "OstrelScript/PlayRecorder/RecordContext.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/ScriptBindings.h"
#include "OstrelScript/Services/LevelTimer.h"
#include "OstrelScript/Services/ViewStateBackButton.h"
#include "OstrelScript/Story.h"
#include "OstrelScript/Tasks/Task.h"
#include "OstrelScript/Text/TextSettings.h"
#include "OstrelScript/UI/UiSettings.h"
#include "OstrelScript/WorldBindings.h"
#include "Porvan/Audio/VolumeSettings.h"
#include "Porvan/Hints/HintBindings.h"
#include "Porvan/Input/RotateInputManager.h"
#include "Porvan/Installers/MenuBindings.h"
#include "Porvan/LevelSave/LevelDataUpdater.h"
#include "Porvan/LevelSave/SaveBehaviours.h"
#include "Porvan/LevelSave/TransitionMonitor.h"
#include "Porvan/PlayRecorder/PlayRecorderService.h"
#include "Porvan/PlayRecorder/RecordPlayerService.h"
#include "Porvan/Services/LevelStart.h"
#include "ZView/ViewBindings.h"

namespace OstrelScript {

using Engine::Container;

// Lists all fifteen fields of the class. A field added to the header needs a row here as well to
// be known to the type.
void OstrelScriptInstaller::Describe(Engine::Type<OstrelScriptInstaller>& type) {
    // The string stands apart from the member pointer: renaming a member leaves its described name
    // as it was. TaskBehaviour has a capital in both.
    type.Field("inputActionAsset", &OstrelScriptInstaller::inputActionAsset)
        .Field("uiSettings", &OstrelScriptInstaller::uiSettings)
        .Field("viewSettings", &OstrelScriptInstaller::viewSettings)
        .Field("textSettings", &OstrelScriptInstaller::textSettings)
        .Field("TaskBehaviour", &OstrelScriptInstaller::TaskBehaviour)
        .Field("hintsBehaviour", &OstrelScriptInstaller::hintsBehaviour)
        .Field("hintContentBehaviour", &OstrelScriptInstaller::hintContentBehaviour)
        .Field("hintViewController", &OstrelScriptInstaller::hintViewController)
        .Field("hideHintsButton", &OstrelScriptInstaller::hideHintsButton)
        .Field("mainCamera", &OstrelScriptInstaller::mainCamera)
        .Field("startRoom", &OstrelScriptInstaller::startRoom)
        .Field("rooms", &OstrelScriptInstaller::rooms)
        .Field("defaultAmbientColor", &OstrelScriptInstaller::defaultAmbientColor)
        .Field("musicListBehaviour", &OstrelScriptInstaller::musicListBehaviour)
        .Field("scene3dItemList", &OstrelScriptInstaller::scene3dItemList);
}

// The handles for the UI, view and text settings, the input asset, the camera and the start room
// are dereferenced without a test, so a level must link them all. The task and music handles are
// tested first and may stay empty.
void OstrelScriptInstaller::InstallBindings(Container& container) {
    Engine::Log::Info("Loading OstrelScriptInstaller");

    // Services start, tick and load in this order.
    BindScriptServices(container);
    BindWorld(container);
    // The menus take the same UI settings object that BindWorld has just put in the container.
    Porvan::BindLevelMenus(container, *uiSettings);
    BindText(container);
    // Called after BindText, although the definitions below stand the other way round; the calls
    // here decide the order, not the definitions.
    BindView(container);
    BindHints(container);
    BindOverrides(container);
    BindRecorder(container);
    // Comes last, so the late tick that takes the level snapshot follows those of the services
    // bound above.
    BindLevelSave(container);
}

// Puts the level's own objects in first, then the input, camera and world services, and last the
// single services of the level.
void OstrelScriptInstaller::BindWorld(Container& container) {
    container.BindInstance(*uiSettings);
    container.BindInstance(*startRoom);
    container.BindInstance(rooms);
    container.BindInstance(scene3dItemList);
    // Without a music list nothing is bound for it, so a service that needs one cannot count on
    // finding it in every level.
    if (musicListBehaviour)
        container.BindInstance(*musicListBehaviour);

    // The scene type tells the shared back key binding that it serves a level.
    BindBackKey(container, *inputActionAsset, Services::SceneType::Level);
    BindCameras(container, *mainCamera, *viewSettings, defaultAmbientColor);
    BindWorldServices(container);
    container.BindComponent<CameraView::ViewInputController>().Eager();
    // Not eager, unlike the controller above: it is bound, but nothing here asks for it to be made
    // at the start.
    container.BindComponent<CameraView::DebugViewKeyboardController>();
    container.Bind<LevelTimer>().Eager();
    container.Bind<Porvan::Services::LevelStart>().Eager();
    container.BindComponent<Porvan::Audio::VolumeLoadBehaviour>().Eager();
    container.Bind<ViewStateBackButton>().Eager();
    container.Bind<Audio::AudioSourceLevelSave>().Eager();
}

void OstrelScriptInstaller::BindView(Container& container) {
    // The view layer gets the owner of the camera, not the camera itself.
    ZView::BindViewLayer(container, rooms, *uiSettings, mainCamera->Owner());
    container.Bind<Porvan::Input::RotateInputManager>().Eager();
}

// The text services are bound for every level, the tasks only where a task behaviour is linked.
void OstrelScriptInstaller::BindText(Container& container) {
    BindTextServices(container, *textSettings);
    if (TaskBehaviour)
        BindTasks(container, *TaskBehaviour);
}

void OstrelScriptInstaller::BindHints(Container& container) {
    // Passed on untested, because each of the three may be missing; the scene goes along in the
    // next call so that a missing one can be looked for there.
    const Porvan::Hints::HintObjects linked{hintsBehaviour.Get(), hintContentBehaviour.Get(), hintViewController.Get()};
    Porvan::Hints::BindHints(container, GetScene(), linked, *uiSettings, hideHintsButton);
}

void OstrelScriptInstaller::BindOverrides(Container& container) {
    BindInputOverrides(container);
    container.Bind<Overrides::RotationInputOverride>();
}

void OstrelScriptInstaller::BindRecorder(Container& container) {
    container.Bind<PlayRecorder::RecordContext>();
    // Eager while the context and the player around it are not: those two wait until something
    // asks for them.
    container.Bind<Porvan::PlayRecorder::PlayRecorderContextSetter>().Eager();
    container.Bind<Porvan::PlayRecorder::RecordPlayerService>();
}

void OstrelScriptInstaller::BindLevelSave(Container& container) {
    using namespace Porvan::LevelSave;
    // The first type is the class that is made, the others are the types it is found under.
    // LevelDataUpdater asks for the interface, and naming the class again keeps it available under
    // its own type.
    container.Bind<TransitionMonitor, TransitionMonitor, ITransitionMonitor>();
    // Must be eager: it subscribes to the transition reports in its constructor, so until it
    // exists no report leads to a snapshot.
    container.Bind<LevelDataUpdater>().Eager();
    container.BindComponent<SaveFileOnPauseBehaviour>().Eager();
}

}
