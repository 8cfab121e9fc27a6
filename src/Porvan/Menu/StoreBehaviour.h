/*
 * Declares the store screen, which other code opens through IStoreBehaviour and the esc service
 * closes through IEscProvider. The canvas's active state tells whether the store is open, while a
 * separate flag tells whether its coin display entry still has to be popped.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/EscService.h"
#include "Porvan/Menu/IStoreBehaviour.h"

namespace Engine {
class Text;
}

namespace Porvan::Ads {
class IAdmobProvider;
}

namespace Porvan::Energy {
struct EnergySettings;
class ICurrencyUIBehaviour;
}

namespace Porvan::Menu {

/// The screen that gives coins or keys for watching an ad.
class StoreBehaviour final : public Engine::Component,
                             public IStoreBehaviour,
                             public OstrelScript::Services::IEscProvider {
public:
    static void Describe(Engine::Type<StoreBehaviour>& type);

    void Construct(OstrelScript::Services::EscService& esc, Ads::IAdmobProvider& ads,
                   Energy::ICurrencyUIBehaviour& coins, const Energy::EnergySettings& settings);

    /// Does nothing when it is open already.
    void OpenStore();
    void OpenStoreCoins() override;
    void OpenStoreKeys() override;
    // Both panel methods go through ChoosePanel, which turns one panel and its button on and the
    // other pair off, so the two are not shown together.
    void OpenCoinsPanel() { ChoosePanel(true); }
    void OpenShopPanel() { ChoosePanel(false); }
    void CloseStore();

    bool CanGoBack() const override { return storeCanvas->IsActiveSelf(); }
    // Hides the canvas and releases the coin display, but does not unregister from the esc
    // service; CloseStore does both.
    void GoBack() override;

    void WatchAdForCoins();
    void WatchAdForKeys();
    void ShowNoAdsPanel() { noAdsPanel->SetActive(true); }
    void HideNoAdsPanel() { noAdsPanel->SetActive(false); }

private:
    // Covers a store destroyed while still open, whose coin entry would otherwise stay pushed.
    void OnDestroy() override { ReleaseCoins(); }
    void ChoosePanel(bool forCoins);
    void ReleaseCoins();

    Engine::Handle<Engine::SceneObject> storeCanvas;
    Engine::Handle<Engine::SceneObject> coinsPanel;
    Engine::Handle<Engine::SceneObject> coinsPanelButton;
    Engine::Handle<Engine::SceneObject> keysPanel;
    Engine::Handle<Engine::SceneObject> keysPanelButton;
    Engine::Handle<Engine::SceneObject> noAdsPanel;
    /// What an ad pays.
    Engine::Handle<Engine::Text> coinsRewardText;
    Engine::Handle<Engine::Text> keysRewardText;

    // These three are borrowed from Construct and null until then, so the objects must outlive
    // their use here.
    OstrelScript::Services::EscService* escService = nullptr;
    Ads::IAdmobProvider* admobProvider = nullptr;
    Energy::ICurrencyUIBehaviour* coinsUiBehaviour = nullptr;
    // True from the PushShow in OpenStore until the matching Pop.
    bool showsCoins = false;
};

}
