#pragma once

namespace OstrelScript::Services {
class AchievementService;
}

namespace Porvan::Energy {
class IEnergyManager;
}

namespace Porvan::Save {
class ProgressManager;
}

namespace Porvan::Services {

/// Those that end in "Int" take an argument.
enum class SupportCommands {
    None = 0,
    GiveAchievementInt = 1000,
    GiveAchievementAll = 2000,
    LevelTopSetInt = 3000,
    LevelOpenAll = 4000,
    SaveFileClearInt = 7000,
    KeysSetFull = 8000,
    KeysAddInt = 9000,
    CoinsAddInt = 10000,
    CollectableMarkInt = 11000,
    CollectableClearInt = 12000,
};

/// Carries out the codes with which support restores a player's progress.
class SupportService {
public:
    SupportService(OstrelScript::Services::AchievementService& achievementService,
                   Energy::IEnergyManager& energyManager, Save::ProgressManager& progressManager)
        : achievementService(achievementService), energyManager(energyManager), progressManager(progressManager) {}

    /// Throws for the two collectable codes and for unknown ones.
    void Execute(SupportCommands command, int arg);

private:
    OstrelScript::Services::AchievementService& achievementService;
    Energy::IEnergyManager& energyManager;
    Save::ProgressManager& progressManager;
};

}
