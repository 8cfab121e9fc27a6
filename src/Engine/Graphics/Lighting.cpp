/*
 * Lists lights in their world while they are enabled, and copies a scene's atmosphere into the
 * shared render settings as the scene binds; when a scene unloads, the settings fall back to
 * defaults.
 */
#include "Engine/Container/Container.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Graphics/RenderWorld.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine {

void Light::OnEnable() {
    world->lights.Add(*this);
}

void Light::OnDisable() {
    world->lights.Remove(*this);
}

RenderSettings::RenderSettings(SceneManager& scenes)
    : unloading(scenes.OnSceneUnloading.Subscribe([this](Scene&) { Atmosphere::operator=({}); })) {}

void SceneAtmosphere::InstallBindings(Container& container) {
    static_cast<Atmosphere&>(container.Resolve<RenderSettings>()) = *this;
}

}
