#pragma once

#include "Engine/UI/Widgets/Selectable.h"

namespace Engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    /// Calls the handlers named in data, then `OnClick`.
    void Invoke();
    /// The same, if it responds.
    void Press();
    void OnPointerClick(const PointerEvent&) override { Press(); }

    static void Describe(Type<Button>& type);

    Event<> OnClick;

private:
    Handlers onClick;
};

}
