/*
 * Turns transition reports into one delayed snapshot of the level, counted down in late ticks.
 */
#include "Porvan/LevelSave/LevelDataUpdater.h"

#include "OstrelScript/ITransitionMonitor.h"
#include "Porvan/GameState/LevelDataHolder.h"

namespace Porvan::LevelSave {

LevelDataUpdater::LevelDataUpdater(ITransitionMonitor& transitionMonitor,
                                   ZSystem::GameState::ILevelDataHolder& dataHolder)
    : dataHolder(dataHolder), onStatus(transitionMonitor.TransitionStatusChanged.Subscribe([this](bool isBusy) {
          inTransition = isBusy;
          updateFrameDelay = UpdateFrameDelay;
      })) {}

void LevelDataUpdater::LateTick() {
    // A report sets the count to 3: two late ticks lower it to 2 and 1, and the third reaches 0
    // and takes the snapshot. Each new report starts again from 3. If the level is still busy at
    // 0, nothing is taken until another report restarts the count.
    if (updateFrameDelay == 0 || --updateFrameDelay > 0 || inTransition)
        return;
    dataHolder.UpdateLevelData();
    DataUpdated.Raise();
}

}
