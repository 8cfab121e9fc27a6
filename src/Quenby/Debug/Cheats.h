#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class SceneManager;
}

namespace OstrelScript::CloudSave {
class ISaveManager;
}

namespace Porvan {
class CardCollection;
}

namespace Porvan::Save {
class ProgressManager;
}

namespace Porvan::Menu {

/// Opens all levels at every fifth click, and does not save.
class CheatBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<CheatBehaviour>& type);
    void Construct(Save::ProgressManager& progressManager) { progress = &progressManager; }

    void ButtonClick();

private:
    Save::ProgressManager* progress = nullptr;
    int clickCount = 0;
};

}

namespace Porvan::Dbg {

/// Each button saves what it gave, to the cloud too, and starts the game over from its first scene.
class DebugOpenLevelsBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<DebugOpenLevelsBehaviour>& type);
    void Construct(Save::ProgressManager& progressManager, OstrelScript::CloudSave::ISaveManager& saveManager,
                   CardCollection& cardCollection, Engine::SceneManager& sceneManager);

    void OpenAllLevels();
    void GiveAllCards();

private:
    void SaveAndRestart();

    Save::ProgressManager* progress = nullptr;
    OstrelScript::CloudSave::ISaveManager* saves = nullptr;
    CardCollection* cards = nullptr;
    Engine::SceneManager* scenes = nullptr;
};

}
