/*
 * Describes the ad settings to the reflection system, as units within the placements and the
 * placements within the asset.
 */
#include "Porvan/Ads/AdSettings.h"

#include "Engine/Reflection/Type.h"

namespace Porvan::Ads {

void AdMobId::Unit::Describe(Engine::Type<Unit>& type) {
    type.Field("android", &Unit::android)
        .Field("androidTest", &Unit::androidTest)
        .Field("ios", &Unit::ios)
        .Field("iosTest", &Unit::iosTest);
}

// The strings are separate from the member names: renaming a member in code leaves the described
// name as it was.
void AdMobId::Describe(Engine::Type<AdMobId>& type) {
    type.Field("int_after_level", &AdMobId::int_after_level)
        .Field("rew_hint", &AdMobId::rew_hint)
        .Field("rew_key", &AdMobId::rew_key)
        .Field("rew_coins", &AdMobId::rew_coins)
        .Field("rew_coinsx5", &AdMobId::rew_coinsx5)
        .Field("rew_play", &AdMobId::rew_play);
}

void AdSettings::Describe(Engine::Type<AdSettings>& type) {
    type.Field("privacyPolicyUrl", &AdSettings::privacyPolicyUrl).Field("units", &AdSettings::units);
}

}
