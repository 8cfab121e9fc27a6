#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/EscService.h"

namespace Porvan::Ads {
class IAdmobProvider;
}

namespace Porvan::Menu {

class IStoreBehaviour;

/// For a player with too few keys: an ad in exchange for the level, or the way to the store.
class NoKeysDialogBehaviour final : public Engine::Component, public OstrelScript::Services::IEscProvider {
public:
    static void Describe(Engine::Type<NoKeysDialogBehaviour>& type);

    void Construct(IStoreBehaviour& store, Ads::IAdmobProvider& ads, OstrelScript::Services::EscService& esc);

    /// With no ad to offer it opens the store instead.
    void OpenDialog();
    void CloseDialog();
    void GoToShop();
    void AdsForLevel();

    bool CanGoBack() const override { return Owner().IsActiveSelf(); }
    void GoBack() override { Owner().SetActive(false); }

private:
    IStoreBehaviour* storeBehaviour = nullptr;
    Ads::IAdmobProvider* admobProvider = nullptr;
    OstrelScript::Services::EscService* escService = nullptr;
};

}
