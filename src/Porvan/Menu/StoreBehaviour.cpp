/*
 * Opens and closes the store screen and starts its rewarded ads. Opening registers the screen with
 * the esc service and pushes a coin display entry tagged Store; closing or destroying the screen
 * pops that entry. A flag keeps push and pop in balance whichever way the screen goes away.
 * Construct must run before the store opens, since opening goes through the pointers stored there.
 */
#include "Porvan/Menu/StoreBehaviour.h"

#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/IAdmobProvider.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Energy/EnergySettings.h"
#include "Porvan/Energy/ICurrencyUIBehaviour.h"

namespace Porvan::Menu {

using OstrelScript::LogSys;
namespace ZLog = OstrelScript::ZLog;

void StoreBehaviour::Describe(Engine::Type<StoreBehaviour>& type) {
    type.Field("storeCanvas", &StoreBehaviour::storeCanvas)
        .Field("coinsPanel", &StoreBehaviour::coinsPanel)
        .Field("coinsPanelButton", &StoreBehaviour::coinsPanelButton)
        .Field("keysPanel", &StoreBehaviour::keysPanel)
        .Field("keysPanelButton", &StoreBehaviour::keysPanelButton)
        .Field("noAdsPanel", &StoreBehaviour::noAdsPanel)
        .Field("coinsRewardText", &StoreBehaviour::coinsRewardText)
        .Field("keysRewardText", &StoreBehaviour::keysRewardText)
        .Method("OpenCoinsPanel", &StoreBehaviour::OpenCoinsPanel)
        .Method("OpenShopPanel", &StoreBehaviour::OpenShopPanel)
        .Method("CloseStore", &StoreBehaviour::CloseStore)
        .Method("WatchAdForCoins", &StoreBehaviour::WatchAdForCoins)
        .Method("WatchAdForKeys", &StoreBehaviour::WatchAdForKeys)
        .Method("HideNoAdsPanel", &StoreBehaviour::HideNoAdsPanel);
}

void StoreBehaviour::Construct(OstrelScript::Services::EscService& esc, Ads::IAdmobProvider& ads,
                               Energy::ICurrencyUIBehaviour& coins, const Energy::EnergySettings& settings) {
    escService = &esc;
    admobProvider = &ads;
    coinsUiBehaviour = &coins;
    // The amounts are read once: a reward of 50 shows as "+50", and a later change to the settings
    // does not reach the label.
    coinsRewardText->SetText(fmt::format("+{}", settings.rewardCoinsForAd));
    keysRewardText->SetText(fmt::format("+{}", settings.rewardKeysForAd));
}

void StoreBehaviour::OpenStore() {
    // An active canvas means the store is open. Without this return a second call would register
    // again and push a second coin entry, while ReleaseCoins pops just one.
    if (CanGoBack())
        return;
    storeCanvas->SetActive(true);
    escService->Provide(*this);
    coinsUiBehaviour->PushShow(false, Energy::CurrencyStack::Store);
    showsCoins = true;
}

// The panel is chosen even when the store was open already, so this also switches an open store
// from keys to coins.
void StoreBehaviour::OpenStoreCoins() {
    OpenStore();
    OpenCoinsPanel();
}

void StoreBehaviour::OpenStoreKeys() {
    OpenStore();
    OpenShopPanel();
}

void StoreBehaviour::CloseStore() {
    GoBack();
    // GoBack leaves the registration alone, so closing by this route has to end it here.
    escService->Remove(*this);
}

void StoreBehaviour::GoBack() {
    storeCanvas->SetActive(false);
    ReleaseCoins();
}

void StoreBehaviour::WatchAdForCoins() {
    if (!admobProvider->RewardedCoinsIsReady()) {
        ShowNoAdsPanel();
        return;
    }
    ZLog::Log(LogSys::AdMob, "Watching ad for coins...");
    admobProvider->ShowRewCoins();
}

void StoreBehaviour::WatchAdForKeys() {
    if (!admobProvider->RewardedKeysIsReady()) {
        ShowNoAdsPanel();
        return;
    }
    ZLog::Log(LogSys::AdMob, "Watching ad for keys...");
    admobProvider->ShowRewKey();
}

void StoreBehaviour::ChoosePanel(bool forCoins) {
    coinsPanel->SetActive(forCoins);
    coinsPanelButton->SetActive(forCoins);
    keysPanel->SetActive(!forCoins);
    keysPanelButton->SetActive(!forCoins);
}

void StoreBehaviour::ReleaseCoins() {
    // The exchange clears the flag as it tests it, so closing and then destroying the store pops
    // once, and a store that was never opened pops nothing.
    if (std::exchange(showsCoins, false))
        coinsUiBehaviour->Pop(Energy::CurrencyStack::Store);
}

}
