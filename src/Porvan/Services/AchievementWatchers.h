#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/AchievementService.h"
#include "OstrelScript/Variables/MonoVariable.h"

namespace Porvan::Services {

/// Marks an achievement when a script sets a level's counter high enough.
class CounterAchievementBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<CounterAchievementBehaviour>& type);

    void Construct(OstrelScript::Services::AchievementService& achievements) { achievementService = &achievements; }

protected:
    using Achieve = void (OstrelScript::Services::AchievementService::*)();

    CounterAchievementBehaviour(int goal, Achieve achieve) : goal(goal), achieve(achieve) {}

private:
    void OnStart() override;
    void OnDestroy() override { valueChanged.Reset(); }

    Engine::Handle<OstrelScript::Variables::MonoVariableInt> variableInt;

    int goal;
    Achieve achieve;
    OstrelScript::Services::AchievementService* achievementService = nullptr;
    Engine::Subscription valueChanged;
};

class BeaverAchivBehaviour final : public CounterAchievementBehaviour {
public:
    BeaverAchivBehaviour()
        : CounterAchievementBehaviour(20, &OstrelScript::Services::AchievementService::AchieveBeaver) {}
};

class MarskmanAchivBehaviour final : public CounterAchievementBehaviour {
public:
    MarskmanAchivBehaviour()
        : CounterAchievementBehaviour(30, &OstrelScript::Services::AchievementService::AchieveMarksman) {}
};

/// Catches up with the games service whenever its scene loads: first by fetching what that knows, later by reporting
/// what it lacks.
class GrantNonGrantedAchievBehaviour final : public Engine::Component {
public:
    void Construct(OstrelScript::Services::AchievementService& achievements,
                   OstrelScript::Instructions::Cards::ICardCollection& cards);
};

}
