#pragma once

#include "Engine/Core/Event.h"
#include "OstrelScript/CloseupLevel.h"

namespace OstrelScript::Services {

/// Where the camera came to rest last. The view layer writes it; scripts read it.
struct GameStatus {
    bool isInCloseup = false;
    CloseupLevel currentLevel = CloseupLevel::UNSET;
    /// The instance id of the open close-up or inspected item.
    int viewId = 0;
    /// Not reduced: it may be negative or above 3.
    int currentView = 0;

    Engine::Event<int> OnRotationFinished;

    void SetRotationFinished(int index) {
        currentView = index;
        OnRotationFinished.Raise(index);
    }
};

}
