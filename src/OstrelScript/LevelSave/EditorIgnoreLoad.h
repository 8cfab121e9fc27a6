#pragma once

#include "Engine/Scene/Component.h"

namespace OstrelScript::LevelSave {

/// A mark for authoring tools; it does nothing in play.
class EditorIgnoreLoad final : public Engine::Component {};

}
