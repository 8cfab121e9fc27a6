/*
 * Registers the component and settings types of the menus with the engine's type registry, each
 * under a text name. It keeps no state of its own and only fills the registry it is given.
 */
#include "Porvan/Menu/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/BuildVersion.h"
#include "Porvan/Menu/DailyReward.h"
#include "Porvan/Menu/KeyToCoinsConverterBehaviour.h"
#include "Porvan/Menu/Links.h"
#include "Porvan/Menu/LoadScreenBehaviour.h"
#include "Porvan/Menu/Menus.h"
#include "Porvan/Menu/Overlays.h"
#include "Porvan/Menu/ScreenBehaviours.h"
#include "Porvan/Menu/StoreBehaviour.h"
#include "Porvan/Menu/StoreReview.h"

namespace Porvan::Menu {

// The name is a literal apart from the template argument, so renaming a class does not change the
// name it is registered under. A new menu type needs its own line here to be added by this
// function.
void RegisterMenuTypes(Engine::TypeRegistry& types) {
    types.Add<MainMenuBehaviour>("MainMenuBehaviour");
    types.Add<InGameMenu>("InGameMenu");
    types.Add<StoreBehaviour>("StoreBehaviour");
    types.Add<DailyRewardBehaviour>("DailyRewardBehaviour");
    types.Add<RewardList>("RewardList");
    types.Add<DayRewardBehaviour>("DayRewardBehaviour");
    types.Add<KeyToCoinsConverterBehaviour>("KeyToCoinsConverterBehaviour");
    // The registered names leave out the namespace, here StoreReview and below Dbg, so two classes
    // of the same name in different namespaces would end up with the same text.
    types.Add<StoreReview::GoogleManualStoreReviewBehaviour>("GoogleManualStoreReviewBehaviour");
    types.Add<StoreReview::IOSStoreReviewBehaviour>("IOSStoreReviewBehaviour");
    types.Add<LinkSettings>("LinkSettings");
    types.Add<LinksBehaviour>("LinksBehaviour");
    types.Add<ShowIfLinked>("ShowIfLinked");
    types.Add<LoadScreenBehaviour>("LoadScreenBehaviour");
    types.Add<BlackScreenBehaviour>("BlackScreenBehaviour");
    types.Add<ActivityIndicatorBehaviour>("ActivityIndicatorBehaviour");
    types.Add<ErrorMessagePopup>("ErrorMessagePopup");
    types.Add<DeactivateOnBackButton>("DeactivateOnBackButton");
    types.Add<DeactivateOnTime>("DeactivateOnTime");
    types.Add<PlatformSetActive>("PlatformSetActive");
    types.Add<PlaySoundBehaviour>("PlaySoundBehaviour");
    types.Add<ClickSounds>("ClickSounds");
    types.Add<PlayTrackBehaviour>("PlayTrackBehaviour");
    types.Add<PositionResetBehaviour>("PositionResetBehaviour");
    types.Add<VersionDisplayBehaviour>("VersionDisplayBehaviour");
    types.Add<Dbg::BuildVersion>("BuildVersion");
}

}
