#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {
template <class>
class Type;
}

namespace Porvan::Ads {

/// The ad account's identifiers of the placements. The local ad service goes by the placements' names instead.
struct AdMobId {
    struct Unit {
        static void Describe(Engine::Type<Unit>& type);

        const std::string& Id() const { return android; }

        std::string android;
        std::string androidTest;
        std::string ios;
        std::string iosTest;
    };

    static void Describe(Engine::Type<AdMobId>& type);

    Unit int_after_level;
    Unit rew_hint;
    Unit rew_key;
    Unit rew_coins;
    Unit rew_coinsx5;
    Unit rew_play;
};

struct AdSettings final : Engine::Asset {
    static void Describe(Engine::Type<AdSettings>& type);

    /// Also given as the terms of use.
    std::string privacyPolicyUrl;
    AdMobId units;
};

}
