#pragma once

#include "Engine/Math/Math.h"

namespace OstrelScript::CameraView {
struct ViewSettings;
}

namespace Porvan::Input {

/// Where a contact was, in screen pixels, and when, in game time.
struct ContactPoint {
    Engine::Vector2 position;
    double time = 0;
};

enum class Swipe { None, Left, Right };

bool IsQuickAndLong(const ContactPoint& start, const ContactPoint& end,
                    const OstrelScript::CameraView::ViewSettings& settings);

/// Whether a contact was quick, long and level enough to be a swipe, and which way it went.
Swipe RecognizeSwipe(const ContactPoint& start, const ContactPoint& end,
                     const OstrelScript::CameraView::ViewSettings& settings);

}
