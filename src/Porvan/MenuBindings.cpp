/*
 * Registers the menu, currency and achievement types by name and binds the menu screens in the
 * dependency container. The registration and the bindings are separate entry points that share no
 * state except what the caller passes in. The currency display and the level menus are also bound
 * separately, yet the store's Construct takes an ICurrencyUIBehaviour, so a container that has the
 * store needs a binding for that interface too.
 */
#include "Porvan/MenuBindings.h"

#include "Engine/Assets/Template.h"
#include "Engine/Container/Container.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/BuildVersion.h"
#include "OstrelScript/UI/UiSettings.h"
#include "Porvan/Energy/CountUp.h"
#include "Porvan/Energy/CurrencyPanels.h"
#include "Porvan/Menu/DailyReward.h"
#include "Porvan/Menu/KeyToCoinsConverterBehaviour.h"
#include "Porvan/Menu/Links.h"
#include "Porvan/Menu/Menus.h"
#include "Porvan/Menu/Overlays.h"
#include "Porvan/Menu/ScreenBehaviours.h"
#include "Porvan/Menu/StoreBehaviour.h"
#include "Porvan/Menu/StoreReview.h"
#include "Porvan/Services/AchievementWatchers.h"
#include "Porvan/Services/OfflineEnergyTimer.h"
#include "Porvan/Settings/SettingsBehaviour.h"
#include "Porvan/Text/FloatingTextBehaviour.h"

namespace Porvan {

using namespace Energy;
using namespace Menu;
using Engine::Container;

// This function is in Porvan, while Porvan::Menu has one with the same name and signature. Code
// that sees both declarations and has a using directive for Menu must qualify the call. The lists
// overlap but are not equal: the currency, floating text and achievement types are added here,
// LoadScreenBehaviour in the other.
void RegisterMenuTypes(Engine::TypeRegistry& types) {
    types.Add<CoinsUiBehaviour>("CoinsUiBehaviour");
    types.Add<KeysUiBehaviour>("KeysUiBehaviour");
    types.Add<CurrencyAnimationBehaviour>("CurrencyAnimationBehaviour");
    types.Add<OpenStoreBehaviour>("OpenStoreBehaviour");
    types.Add<ShowCoinsBehaviour>("ShowCoinsBehaviour");
    types.Add<ShowCurrencyBehaviour>("ShowCurrencyBehaviour");
    types.Add<EnergyUIBehaviour>("EnergyUIBehaviour");

    types.Add<MainMenuBehaviour>("MainMenuBehaviour");
    types.Add<InGameMenu>("InGameMenu");
    types.Add<StoreBehaviour>("StoreBehaviour");
    types.Add<DailyRewardBehaviour>("DailyRewardBehaviour");
    types.Add<RewardList>("RewardList");
    types.Add<DayRewardBehaviour>("DayRewardBehaviour");
    types.Add<KeyToCoinsConverterBehaviour>("KeyToCoinsConverterBehaviour");
    types.Add<StoreReview::GoogleManualStoreReviewBehaviour>("GoogleManualStoreReviewBehaviour");
    // Both review classes are registered whatever the platform, since nothing here tests for one.
    types.Add<StoreReview::IOSStoreReviewBehaviour>("IOSStoreReviewBehaviour");
    types.Add<LinkSettings>("LinkSettings");
    types.Add<LinksBehaviour>("LinksBehaviour");
    types.Add<ShowIfLinked>("ShowIfLinked");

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
    types.Add<Text::FloatingTextBehaviour>("FloatingTextBehaviour");

    types.Add<Services::BeaverAchivBehaviour>("BeaverAchivBehaviour");
    types.Add<Services::MarskmanAchivBehaviour>("MarskmanAchivBehaviour");
    types.Add<Services::GrantNonGrantedAchievBehaviour>("GrantNonGrantedAchievBehaviour");
    types.Add<Services::OfflineEnergyTimer>("OfflineEnergyTimer");
}

// Both branches bind ICurrencyUIBehaviour, so code that asks for the interface, such as the store,
// works without knowing whether coins are hidden.
void BindCurrencyDisplay(Container& container, const Engine::Handle<Engine::Template>& coinsDisplay, bool hideCoins) {
    // Bound in both cases, as it stands outside the choice below.
    container.Bind<ValueUiAnimation>();
    // With hidden coins only the interface is bound. The concrete CoinsUiBehaviour is bound in the
    // other branch alone, so a class that asks for it by that type depends on hideCoins being
    // false.
    if (hideCoins)
        container.Bind<EmptyCurrencyUI, ICurrencyUIBehaviour>().Eager();
    else
        container.BindTemplate<CoinsUiBehaviour, CoinsUiBehaviour, ICurrencyUIBehaviour>(coinsDisplay).Eager();
}

// The container knows the store by its interface, so users reach OpenStoreCoins and OpenStoreKeys
// but not the class's other methods.
void BindStore(Container& container, const OstrelScript::UiSettings& uiSettings) {
    container.BindTemplate<IStoreBehaviour>(uiSettings.storeTemplate_noKeys).Eager();
}

// Does not bind the currency display; the caller has to do that with BindCurrencyDisplay for the
// same container.
void BindLevelMenus(Container& container, const OstrelScript::UiSettings& uiSettings) {
    container.BindTemplate<IBlackScreenBehaviour>(uiSettings.blackScreenTemplate).Eager();
    // Includes the store, so a caller that also uses BindStore on this container would bind
    // IStoreBehaviour twice.
    BindStore(container, uiSettings);
    container.BindTemplate<SettingsBehaviour>(uiSettings.settingsTemplate).Eager();
    container.BindComponent<ShowCoinsBehaviour>().Eager();
    container.BindTemplate<InGameMenu>(uiSettings.menuTemplate).Eager();
}

}
