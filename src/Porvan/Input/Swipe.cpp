#include "Porvan/Input/Swipe.h"

#include "OstrelScript/CameraView/ViewSettings.h"

namespace Porvan::Input {

Swipe RecognizeSwipe(const ContactPoint& start, const ContactPoint& end,
                     const OstrelScript::CameraView::ViewSettings& settings) {
    const Engine::Vector2 way = end.position - start.position;
    if (glm::length(way) <= settings.minSwipeDistance || end.time - start.time >= settings.maxSwipeTime)
        return Swipe::None;
    const float rightward = Engine::Normalized(way).x;
    if (-rightward > settings.swipeDirectionality)
        return Swipe::Left;
    return rightward > settings.swipeDirectionality ? Swipe::Right : Swipe::None;
}

}
