#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"
#include "Engine/Tasks/Task.h"

#include <string>

namespace Engine {

struct AdConfiguration {
    struct DialogColors {
        Color titleBackground;
        Color titleText;
        Color contentBackground;
        Color contentText;
        Color buttonBackground;
        Color buttonText;
    };

    bool showsPrivacyDialog = false;
    DialogColors privacyDialogColors;
    bool runsConsentFlow = false;
    bool requestsTracking = false;
    std::string termsOfUseUrl;
    std::string privacyPolicyUrl;

    bool isAgeRestricted = false;
    /// The player's answer to personalised ads.
    bool hasConsent = false;
    bool doNotSell = false;
};

/// The one ad of a kind: loaded, shown once, and loaded again. Its events come in a later frame than the call.
class IAdUnit {
public:
    virtual ~IAdUnit() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    /// Ends in `OnOpenFailed`, or in `OnOpened` and later `OnClosed`.
    virtual void Show(std::string placement) = 0;
    /// Makes a load that follows a failed one wait, longer each time.
    virtual void SetRetryWithDelay(bool delayed) = 0;

    Event<> OnLoaded;
    Event<const std::string&> OnLoadFailed;
    Event<> OnOpened;
    Event<const std::string&> OnOpenFailed;
    /// Before `OnClosed`, and only for a rewarded ad that was watched to its end.
    Event<> OnRewardEarned;
    Event<> OnClosed;
};

class IAdService {
public:
    virtual ~IAdService() = default;

    /// Gives, in a later frame, a description of the configuration in force. No ad loads before it has succeeded.
    virtual Task<std::string> Initialize(AdConfiguration configuration) = 0;

    virtual IAdUnit& Interstitial() = 0;
    virtual IAdUnit& Rewarded() = 0;

    /// Carries the error, or an empty text.
    Event<const std::string&> OnConsentFlowCompleted;
};

}
