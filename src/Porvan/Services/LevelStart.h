#pragma once

#include "OstrelScript/Services/LevelTimer.h"
#include "OstrelScript/ZLog.h"

namespace Porvan::Services {

/// Made with each level scene: reports the start and sets the level's clock going.
struct LevelStart {
    explicit LevelStart(OstrelScript::LevelTimer& levelTimer) {
        OstrelScript::ZLog::LogEvent("level_start");
        levelTimer.SetStart();
    }
};

}
