#pragma once

#include "Engine/Container/Container.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A component that fills its scene's scope. The installers of a scene run in file order, once links are resolved and
/// before anything is injected. Those of `project.json` fill the project scope.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}
