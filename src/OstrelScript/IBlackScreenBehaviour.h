#pragma once

namespace Porvan::Menu {

class IBlackScreenBehaviour {
public:
    virtual ~IBlackScreenBehaviour() = default;

    /// Covers the screen in black and fades back in, to hide a cut.
    virtual void Activate() = 0;
};

}
