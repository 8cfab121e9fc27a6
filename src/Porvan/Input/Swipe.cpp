/*
 * Decides from two contact points alone whether a movement was a swipe. The length and time test
 * stands apart so that a caller can ask it first, and RecognizeSwipe repeats it before it looks at
 * direction.
 */
#include "Porvan/Input/Swipe.h"

#include "OstrelScript/CameraView/ViewSettings.h"

namespace Porvan::Input {

bool IsQuickAndLong(const ContactPoint& start, const ContactPoint& end,
                    const OstrelScript::CameraView::ViewSettings& settings) {
    // Both limits are exclusive: a contact exactly at either one fails.
    return glm::distance(start.position, end.position) > settings.minSwipeDistance &&
           end.time - start.time < settings.maxSwipeTime;
}

Swipe RecognizeSwipe(const ContactPoint& start, const ContactPoint& end,
                     const OstrelScript::CameraView::ViewSettings& settings) {
    if (!IsQuickAndLong(start, end, settings))
        return Swipe::None;
    // The sideways share of the direction, from -1 to 1. A move of (100, 10) gives about 0.995,
    // and one of (10, 100) about 0.1, which a threshold of 0.5 would turn down as too steep.
    const float rightward = Engine::Normalized(end.position - start.position).x;
    if (-rightward > settings.swipeDirectionality)
        return Swipe::Left;
    return rightward > settings.swipeDirectionality ? Swipe::Right : Swipe::None;
}

}
