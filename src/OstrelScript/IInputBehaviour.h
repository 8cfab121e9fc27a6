#pragma once

namespace OstrelScript {

/// Switches the ray caster that turns touches into taps on the scene.
class IInputBehaviour {
public:
    virtual ~IInputBehaviour() = default;

    /// Takes effect when the view next runs.
    virtual void SetActiveClickAction(bool isActive) = 0;
    virtual void DisableRaycaster() = 0;
    virtual void EnableRaycaster() = 0;
};

}
