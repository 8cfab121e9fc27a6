/*
 * Saves the consent answer as its enumerator's number, for example 1 for Personalized, so
 * reordering the enumerators would change the meaning of stored answers.
 */
#include "Porvan/Ads/ConsentManager.h"

#include "Engine/Reflection/Enum.h"
#include "Porvan/Settings/LocalStorage.h"

namespace Porvan::Ads {

void ConsentManager::SetConsentStatus(ConsentStatus status) {
    storage.SetConsent(static_cast<int>(status));
}

ConsentStatus ConsentManager::GetConsentStatus() const {
    return Engine::ToEnum<ConsentStatus>(storage.Consent()).value_or(ConsentStatus::Unknown);
}

}
