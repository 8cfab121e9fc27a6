#pragma once

namespace OstrelScript {

/// The numbers are stored in content.
enum class EasingType {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuarticIn,
    QuarticOut,
    QuarticInOut,
    QuinticIn,
    QuinticOut,
    QuinticInOut,
    SinusoidalIn,
    SinusoidalOut,
    SinusoidalInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    CircularIn,
    CircularOut,
    CircularInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ExpTruncOut,
    ExpTruncInOut,
};

/// Maps a progress, nominally in [0, 1], to an eased one. No curve clamps its input or its result.
using EasingFunction = float (*)(float k);

namespace Easing {

/// The curve that the value names; throws when it names none.
EasingFunction SetEasing(EasingType easingType);

float Linear(float k);

// clang-format off
namespace Quadratic   { float In(float k); float Out(float k); float InOut(float k); }
namespace Cubic       { float In(float k); float Out(float k); float InOut(float k); }
namespace Quartic     { float In(float k); float Out(float k); float InOut(float k); }
namespace Quintic     { float In(float k); float Out(float k); float InOut(float k); }
namespace Sinusoidal  { float In(float k); float Out(float k); float InOut(float k); }
namespace Exponential { float In(float k); float Out(float k); float InOut(float k); }
namespace Circular    { float In(float k); float Out(float k); float InOut(float k); }
namespace Elastic     { float In(float k); float Out(float k); float InOut(float k); }
namespace Back        { float In(float k); float Out(float k); float InOut(float k); }
namespace Bounce      { float In(float k); float Out(float k); float InOut(float k); }
/// `Out` and `InOut` cut the exponential tail short: they are at 1 after 67% of the time.
namespace ExpTrunc    { float In(float k); float Out(float k); float InOut(float k); }
// clang-format on

namespace Quadratic {
/// From 0 to 1 with `c` as the middle control value.
float Bezier(float k, float c);
}

}

}
