#pragma once

#include <vector>

namespace Engine {
class SceneObject;
struct ClassInfo;
}

namespace OstrelScript {

/// The scene objects that a script entry or a condition refers to, for authoring tools.
using LinkedObjects = std::vector<Engine::SceneObject*>;

/// The scene objects behind the stored links of `object`, also within its lists, records and conditions; each once.
LinkedObjects FindLinkedObjects(const Engine::ClassInfo& type, const void* object);

}
