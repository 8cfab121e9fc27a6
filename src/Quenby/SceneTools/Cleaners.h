#pragma once

#include "Engine/Scene/Component.h"

namespace Porvan::Dbg {

/// Strips a level down to the look of its rooms.
class SceneObjectCleanerBehaviour final : public Engine::Component {
public:
    void Construct() { isPlayed = true; }

    /// For a scene that has only been read. It throws in one that is played, whose services hold on to its components.
    void Clean();

private:
    bool isPlayed = false;
};

/// Finds the topmost inactive objects below a root.
class InactiveSceneObjectCleanerBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<InactiveSceneObjectCleanerBehaviour>& type);

    void CountInactiveUnderRoot();
    void PrintInactive() const;
    void DeleteInactiveUnderRoot();

    /// Its own object when empty.
    Engine::Handle<Engine::SceneObject> rootObject;
    int inactiveCount = 0;

private:
    /// Breadth first.
    std::vector<Engine::SceneObject*> FindInactive() const;
};

}
