#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Math.h"

namespace Engine {

/// Light adds up in linear values; colours are written in sRGB. Alpha stays as it is.
Vector4 ToLinear(const Color& color);
Color FromLinear(const Vector4& linear);

}
