/*
 * Unlocks levels and cards through methods that are registered by name. One component counts
 * clicks and changes only the progress object; the other changes progress or cards, then saves and
 * reloads through one shared last step. Construct must have supplied the pointers before a button
 * is used, since no method checks them.
 */
#include "Quenby/Debug/Cheats.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/SceneManager.h"
#include "Porvan/Save/CardCollection.h"
#include "Porvan/Save/ProgressManager.h"

namespace Porvan {

using namespace Engine;

namespace {

constexpr int BeyondTheLastLevel = 100;
constexpr int ClicksToCheat = 5;

}

namespace Menu {

void CheatBehaviour::Describe(Type<CheatBehaviour>& type) {
    type.Method("ButtonClick", &CheatBehaviour::ButtonClick);
}

void CheatBehaviour::ButtonClick() {
    // Clicks one to four only count. The fifth goes on and sets the count back to 0, so the tenth
    // click triggers it again.
    if (++clickCount < ClicksToCheat)
        return;
    clickCount = 0;
    progress->OverrideLevelOpened(BeyondTheLastLevel);
    Log::Info("Cheat activated");
}

}

namespace Dbg {

void DebugOpenLevelsBehaviour::Describe(Type<DebugOpenLevelsBehaviour>& type) {
    type.Method("OpenAllLevels", &DebugOpenLevelsBehaviour::OpenAllLevels)
        .Method("GiveAllCards", &DebugOpenLevelsBehaviour::GiveAllCards);
}

void DebugOpenLevelsBehaviour::Construct(Save::ProgressManager& progressManager,
                                         OstrelScript::CloudSave::ISaveManager& saveManager,
                                         CardCollection& cardCollection, SceneManager& sceneManager) {
    progress = &progressManager;
    saves = &saveManager;
    cards = &cardCollection;
    scenes = &sceneManager;
}

void DebugOpenLevelsBehaviour::OpenAllLevels() {
    Log::Info("DEBUG: OpenAllLevels");
    // Comes before the save, which would otherwise write the old progress.
    progress->UpdateLastFinished(BeyondTheLastLevel);
    SaveAndRestart();
}

void DebugOpenLevelsBehaviour::GiveAllCards() {
    Log::Info("DEBUG: GiveAllCards");
    cards->GiveAllCards();
    SaveAndRestart();
}

void DebugOpenLevelsBehaviour::SaveAndRestart() {
    saves->Save(true);
    scenes->LoadSceneAsync(0);
}

}

}
