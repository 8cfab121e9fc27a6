#pragma once

#include "Engine/Math/Math.h"

namespace OstrelScript::Instructions::ChangeValue {

enum class ChangeType { Set, Add, Sub, Mul, Inc, Dec, IncMod, DecMod, Div, Mod };

// What becomes of the value `v` under the argument `a`. Each throws for a number that names no change.

/// Adding is "or" and multiplying "and"; counting toggles. Throws for `Div` and `Mod`.
bool Changed(ChangeType change, bool v, bool a);
/// Wraps on overflow. Dividing by 0 gives 0 and leaves the whole dividend as the remainder.
int Changed(ChangeType change, int v, int a);
float Changed(ChangeType change, float v, float a);
/// Part by part, except that `DecMod` goes below 0 where a float would wrap.
Engine::Vector3 Changed(ChangeType change, const Engine::Vector3& v, const Engine::Vector3& a);

}
