#pragma once

// How the shell reaches a level's hints. It looks for these among the components of the scene, which may have none.
namespace Porvan::Hints {

class IHintViewController {
public:
    virtual ~IHintViewController() = default;

    /// Charges nothing.
    virtual void ShowCurrentHint() = 0;
};

class IHintViewPanel {
public:
    virtual ~IHintViewPanel() = default;

    // These two run all the button's listeners, as a real click does.
    virtual void ClickShowButton() = 0;
    virtual void ClickSolveButton() = 0;
    virtual void Close() = 0;
};

}
