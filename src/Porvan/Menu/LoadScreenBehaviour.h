#pragma once

#include "Engine/Scene/Component.h"

namespace Porvan::Menu {

/// Covers the display while a scene loads.
class LoadScreenBehaviour final : public Engine::Component {
public:
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
};

}
