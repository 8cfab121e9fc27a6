/*
 * Turns a support code into a single call on the achievement service, the progress manager or the
 * energy manager. Nothing is kept between calls, and `arg` is ignored by the codes that need none.
 */
#include "Porvan/Services/SupportService.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/Services/AchievementService.h"
#include "Porvan/Save/ProgressManager.h"

namespace Porvan::Services {

void SupportService::Execute(SupportCommands command, int arg) {
    // LevelOpenAll takes the same way as LevelTopSetInt, with this number in place of `arg`.
    constexpr int BeyondEveryLevel = 100;
    switch (command) {
    case SupportCommands::None:
        // Code 0 is only logged, while a number without a case, such as 1500, reaches the default
        // and throws.
        return Engine::Log::Info("Unrecognized command");
    case SupportCommands::GiveAchievementInt:
        return achievementService.GiveAchievementByIndex(arg);
    case SupportCommands::GiveAchievementAll:
        return achievementService.GiveAllAchievements();
    case SupportCommands::LevelTopSetInt:
        return progressManager.UpdateLastFinished(arg);
    case SupportCommands::LevelOpenAll:
        return progressManager.UpdateLastFinished(BeyondEveryLevel);
    case SupportCommands::SaveFileClearInt:
        return;
    case SupportCommands::KeysSetFull:
        return energyManager.GiveMaxKeys();
    case SupportCommands::KeysAddInt:
        // The argument is passed on unchecked, so a negative one reaches the manager as it is.
        return energyManager.ChangeKeys(arg);
    case SupportCommands::CoinsAddInt:
        return energyManager.ChangeCoins(arg);
    default:
        throw Engine::Error("commands is out of range: {}", static_cast<int>(command));
    }
}

}
