#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Installer.h"

namespace Engine {

class SceneManager;

/// The light and the air that surround everything.
struct Atmosphere {
    Color ambientLight = Color::White();
    float ambientIntensity = 1;
    /// The share of the ambient light that reaches surfaces facing up, and facing down.
    Color ambientAbove{0.8f, 0.8f, 0.82f, 1};
    Color ambientBelow{0.6f, 0.53f, 0.5f, 1};

    Handle<Material> skybox;

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    /// At the distance of 1 / density, about a third of an object's own colour is left.
    float fogDensity = 0.01f;
};

/// The atmosphere in force. Each scene starts from the defaults.
class RenderSettings final : public Object, public Atmosphere {
public:
    explicit RenderSettings(SceneManager& scenes);

private:
    Subscription unloading;
};

/// Gives a scene its first atmosphere, before any of its services exist.
class SceneAtmosphere final : public Installer, public Atmosphere {
public:
    static void Describe(Type<SceneAtmosphere>& type);

    void InstallBindings(Container& container) override;
};

}
