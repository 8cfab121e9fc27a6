/*
 * Adds the world's types to a type registry under fixed text names: first those listed here, then
 * those of twelve modules, each through the module's own function. Everything goes into the one
 * registry that the caller passes in, and nothing is kept here. The names are literals, separate
 * from the C++ identifiers, so renaming a class leaves its registered name as it was.
 */
#include "OstrelScript/WorldTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Audio/AudioSourceLevelSave.h"
#include "OstrelScript/Audio/AudioSourcesProvider.h"
#include "OstrelScript/CameraView/CameraTransform.h"
#include "OstrelScript/CameraView/ViewInputController.h"
#include "OstrelScript/Instructions/Animation/Types.h"
#include "OstrelScript/Instructions/Audio/Types.h"
#include "OstrelScript/Instructions/Cards/Types.h"
#include "OstrelScript/Instructions/Conditions/Types.h"
#include "OstrelScript/Instructions/Effects/Types.h"
#include "OstrelScript/Instructions/Graph/Types.h"
#include "OstrelScript/Instructions/Service/Types.h"
#include "OstrelScript/Instructions/Shake/Types.h"
#include "OstrelScript/Instructions/Trigger/Types.h"
#include "OstrelScript/Instructions/View/Types.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/Inventory/Types.h"
#include "OstrelScript/Puzzle/Types.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Services/AchievementService.h"
#include "OstrelScript/Services/AmbientSettingsService.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "OstrelScript/Services/LevelTimer.h"
#include "OstrelScript/Triggers/ViewObjectExitTrigger.h"
#include "OstrelScript/UI/FollowOnCanvas.h"
#include "OstrelScript/UI/UiSettings.h"
#include "OstrelScript/Variables/AssignLastTapPosition.h"
#include "OstrelScript/Variables/SoftRestartVariable.h"
#include "OstrelScript/ZBehaviour/DissolveBehaviour.h"
#include "OstrelScript/ZBehaviour/ShakeBehaviour.h"

namespace OstrelScript {

void RegisterWorldTypes(Engine::TypeRegistry& types) {
    // The names leave out the namespace: `CameraView::CloseupObject` becomes plain
    // `CloseupObject`. Two classes with the same short name in different namespaces would
    // therefore ask for the same entry, so a new name has to differ from the others.
    types.Add<Room>("Room");
    types.Add<CameraView::CloseupObject>("CloseupObject");
    types.Add<CameraView::CloseupZoomObject>("CloseupZoomObject");
    types.Add<CameraView::CloseupHelperBehavior>("CloseupHelperBehavior");
    types.Add<CameraView::InspectItemObject>("InspectItemObject");
    types.Add<CameraView::ViewInputController>("ViewInputController");
    types.Add<CameraView::DebugViewKeyboardController>("DebugViewKeyboardController");
    types.Add<Triggers::ViewObjectExitTrigger>("ViewObjectExitTrigger");
    types.Add<Audio::MusicListBehaviour>("MusicListBehaviour");
    types.Add<DissolveBehaviour>("DissolveBehaviour");
    types.Add<ZBehaviour::ShakeBehaviour>("ShakeBehaviour");
    types.Add<Variables::SoftRestartVariable>("SoftRestartVariable");
    types.Add<Variables::AssignLastTapPosition>("AssignLastTapPosition");
    types.Add<Variables::AssignItemTriggerLastTapPosition>("AssignItemTriggerLastTapPosition");
    types.Add<FollowOnCanvas>("FollowOnCanvas");

    // This `Audio` is the sound namespace beside `Inventory` and `Services`; the audio
    // instructions live in `Instructions::Audio` and are added by their own function further down.
    types.Add<Audio::SoundClipAsset>("SoundClipAsset");
    types.Add<Audio::MultiSoundClipAsset>("MultiSoundClipAsset");
    types.Add<Inventory::InventoryItem>("InventoryItem");
    types.Add<Instructions::Cards::CollectableCard>("CollectableCard");
    types.Add<Services::LevelAsset>("LevelAsset");
    types.Add<Services::LevelSet>("LevelSet");
    types.Add<Services::AchievementAsset>("AchievementAsset");
    types.Add<Services::CollectableAchievementAsset>("CollectableAchievementAsset");
    types.Add<Services::AchievementAssets>("AchievementAssets");
    types.Add<UiSettings>("UiSettings");

    types.Add<RoomData>("RoomData");
    types.Add<Services::RenderData>("RenderData");
    types.Add<Audio::TrackData>("TrackData");
    // A nested type loses its outer class in the name, just as the others lose their namespace.
    types.Add<LevelTimer::LevelTimerData>("LevelTimerData");
    types.Add<CameraView::CameraTransformData>("CameraTransformData");
    // A vector has no short name of its own, so the text is chosen by hand: `List<int>` stands for
    // `std::vector<int>`.
    types.Add<std::vector<int>>("List<int>");

    // Each module lists its own types, so a new instruction in one of them belongs in that
    // module's function and needs no line here. A new module does need a call here for this
    // function to register its types.
    Inventory::RegisterItemDisplayTypes(types);
    Puzzle::RegisterPuzzleTypes(types);
    Instructions::Animation::RegisterAnimationTypes(types);
    Instructions::Audio::RegisterAudioTypes(types);
    Instructions::Cards::RegisterCardsTypes(types);
    Instructions::Conditions::RegisterWorldConditionTypes(types);
    Instructions::Effects::RegisterEffectsTypes(types);
    Instructions::Graph::RegisterGraphTypes(types);
    Instructions::Service::RegisterServiceTypes(types);
    Instructions::Shake::RegisterShakeTypes(types);
    Instructions::Trigger::RegisterTriggerTypes(types);
    Instructions::View::RegisterViewTypes(types);
}

}
