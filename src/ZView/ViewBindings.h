#pragma once

#include "Engine/Core/Handle.h"

#include <vector>

namespace Engine {
class Container;
class SceneObject;
}

namespace OstrelScript {
class Room;
struct UiSettings;
}

namespace ZView {

/// Binds the view's world, its facades and savers, the back arrow, the inventory bar, the 3D item display and the
/// inspector in a level's scope.
void BindViewLayer(Engine::Container& container, const std::vector<Engine::Handle<OstrelScript::Room>>& rooms,
                   const OstrelScript::UiSettings& templates, Engine::SceneObject& mainCamera);

}
