/*
 * Marks achievements when a watched counter reaches its goal, and brings the achievement service
 * up to date when a scene component is constructed.
 */
#include "Porvan/Services/AchievementWatchers.h"

#include "Engine/Reflection/Type.h"

namespace Porvan::Services {

void CounterAchievementBehaviour::Describe(Engine::Type<CounterAchievementBehaviour>& type) {
    type.Field("variableInt", &CounterAchievementBehaviour::variableInt);
}

void CounterAchievementBehaviour::OnStart() {
    valueChanged = variableInt->OnValueChanged.Subscribe([this](int value) {
        // With a goal of 20, changes to 20 and then to 21 each call achieve.
        if (value >= goal)
            std::invoke(achieve, achievementService);
    });
}

void GrantNonGrantedAchievBehaviour::Construct(OstrelScript::Services::AchievementService& achievements,
                                               OstrelScript::Instructions::Cards::ICardCollection& cards) {
    // Without a sync only the fetch is requested; the checks below wait for a later Construct.
    if (!achievements.IsSynced()) {
        achievements.SyncRemoteAchievements();
        return;
    }
    // Cards come first, so that sets found complete are marked before the missing achievements are
    // granted.
    cards.CheckMarkedAchievements();
    achievements.GrantNonGrantedAchievements();
    achievements.CheckGrantAllAchievement();
}

}
