#pragma once

namespace ZView {

class IViewTransitionReporter {
public:
    virtual ~IViewTransitionReporter() = default;

    /// True while the camera moves or is dragged, and for the whole of an inspection.
    virtual bool IsTransitioning() const = 0;
};

}
