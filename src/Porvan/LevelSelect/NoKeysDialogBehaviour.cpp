/*
 * Opens and closes the dialog, keeping its visibility and its place in the EscService in step.
 * Both ways out, store and ad, close it before they go on.
 */
#include "Porvan/LevelSelect/NoKeysDialogBehaviour.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/IAdmobProvider.h"
#include "Porvan/Menu/IStoreBehaviour.h"

namespace Porvan::Menu {

void NoKeysDialogBehaviour::Describe(Engine::Type<NoKeysDialogBehaviour>& type) {
    type.Method("CloseDialog", &NoKeysDialogBehaviour::CloseDialog)
        .Method("GoToShop", &NoKeysDialogBehaviour::GoToShop)
        .Method("AdsForLevel", &NoKeysDialogBehaviour::AdsForLevel);
}

void NoKeysDialogBehaviour::Construct(IStoreBehaviour& store, Ads::IAdmobProvider& ads,
                                      OstrelScript::Services::EscService& esc) {
    storeBehaviour = &store;
    admobProvider = &ads;
    escService = &esc;
}

// CanGoBack doubles as the test for an open dialog, so a second call while it shows does not
// provide it again.
void NoKeysDialogBehaviour::OpenDialog() {
    if (!admobProvider->RewardedKeysIsReady()) {
        GoToShop();
    } else if (!CanGoBack()) {
        Owner().SetActive(true);
        escService->Provide(*this);
    }
}

void NoKeysDialogBehaviour::CloseDialog() {
    GoBack();
    escService->Remove(*this);
}

// OpenDialog also comes here without having shown the dialog; closing it then leaves it inactive.
void NoKeysDialogBehaviour::GoToShop() {
    CloseDialog();
    storeBehaviour->OpenStoreKeys();
}

void NoKeysDialogBehaviour::AdsForLevel() {
    CloseDialog();
    admobProvider->ShowRewPlay();
}

}
