#pragma once

#include <cmath>

/// The size of a perspective view at a distance. Fields of view are vertical, in degrees.
namespace OstrelScript::CameraView::FrustumHelper {

constexpr float HalfDeg2Rad = 0.008726646f;

inline float CalculateHeight(float distance, float fieldOfView) {
    return 2 * distance * std::tan(fieldOfView * HalfDeg2Rad);
}

constexpr float FrustumWidth(float frustumHeight, float aspect) {
    return frustumHeight * aspect;
}

constexpr float FrustumHeight(float frustumWidth, float aspect) {
    return frustumWidth / aspect;
}

inline float CalculateDistance(float frustumHeight, float fieldOfView) {
    return frustumHeight * 0.5f / std::tan(fieldOfView * HalfDeg2Rad);
}

inline float CalculateFieldOfView(float frustumHeight, float distance) {
    return std::atan(frustumHeight * 0.5f / distance) / HalfDeg2Rad;
}

}
