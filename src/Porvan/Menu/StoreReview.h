#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/EscService.h"

namespace Engine {
class IUrlOpener;
}

namespace Porvan {
class LocalStorage;
}

namespace Porvan::Menu {
struct LinkSettings;
}

namespace Porvan::Menu::StoreReview {

/// Asks the player to rate the game, if its own rules allow.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    virtual void Show() = 0;
};

/// Either button ends the asking for good; after the back key it may ask again. It sits on the dialog's root, which
/// starts inactive.
class GoogleManualStoreReviewBehaviour final : public Engine::Component,
                                               public IStoreReview,
                                               public OstrelScript::Services::IEscProvider {
public:
    static void Describe(Engine::Type<GoogleManualStoreReviewBehaviour>& type);

    void Construct(OstrelScript::Services::EscService& esc, LocalStorage& preferences, const LinkSettings& addresses,
                   Engine::IUrlOpener& opener);

    /// Does nothing either while the game has no store page to go to.
    void Show() override;
    void OnReview();
    void OnLater();

    bool CanGoBack() const override { return Owner().IsActiveSelf(); }
    void GoBack() override { Owner().SetActive(false); }

private:
    OstrelScript::Services::EscService* escService = nullptr;
    LocalStorage* storage = nullptr;
    const LinkSettings* links = nullptr;
    Engine::IUrlOpener* urlOpener = nullptr;
};

/// The other mobile platform has no prompt.
class IOSStoreReviewBehaviour final : public Engine::Component, public IStoreReview {
public:
    void Show() override {}
};

}
