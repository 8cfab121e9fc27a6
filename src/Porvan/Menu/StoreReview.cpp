/*
 * Shows the rating dialog and stores the player's answer, which later calls to Show check before
 * asking again. Construct must run before Show, which reads the storage and the links.
 */
#include "Porvan/Menu/StoreReview.h"

#include "Engine/Reflection/Type.h"
#include "Engine/Services/IUrlOpener.h"
#include "Porvan/Menu/Links.h"
#include "Porvan/Settings/LocalStorage.h"

namespace Porvan::Menu::StoreReview {

void GoogleManualStoreReviewBehaviour::Describe(Engine::Type<GoogleManualStoreReviewBehaviour>& type) {
    type.Method("OnReview", &GoogleManualStoreReviewBehaviour::OnReview)
        .Method("OnLater", &GoogleManualStoreReviewBehaviour::OnLater);
}

void GoogleManualStoreReviewBehaviour::Construct(OstrelScript::Services::EscService& esc, LocalStorage& preferences,
                                                 const LinkSettings& addresses, Engine::IUrlOpener& opener) {
    escService = &esc;
    storage = &preferences;
    links = &addresses;
    urlOpener = &opener;
}

void GoogleManualStoreReviewBehaviour::Show() {
    // CanGoBack is true while the dialog is visible, so a second call does not register it with
    // the esc service twice.
    if (storage->Reviewed() || storage->ReviewedDeclined() || links->store_url.empty() || CanGoBack())
        return;
    escService->Provide(*this);
    Owner().SetActive(true);
}

void GoogleManualStoreReviewBehaviour::OnReview() {
    storage->SetReviewed(true);
    urlOpener->Open(links->store_url);
    // Reuses the closing steps, so a review sets both flags; either one is enough to stop Show.
    OnLater();
}

void GoogleManualStoreReviewBehaviour::OnLater() {
    storage->SetReviewedDeclined(true);
    escService->Remove(*this);
    GoBack();
}

}
