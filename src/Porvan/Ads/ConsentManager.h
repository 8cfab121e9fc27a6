#pragma once

namespace Porvan {
class LocalStorage;
}

namespace Porvan::Ads {

enum class ConsentStatus { Unknown, Personalized, NonPersonalized };

/// Keeps the player's answer to the consent form.
class ConsentManager {
public:
    explicit ConsentManager(LocalStorage& storage) : storage(storage) {}

    void SetConsentStatus(ConsentStatus status);
    /// A stored number that is no answer counts as `Unknown`, so that the player is asked again.
    ConsentStatus GetConsentStatus() const;
    bool IsPersonalized() const { return GetConsentStatus() == ConsentStatus::Personalized; }

private:
    LocalStorage& storage;
};

}
