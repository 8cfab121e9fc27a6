/*
 * Writes a room's ambient light, sky, background and fog into the engine's render settings.
 * `SetLight` applies whichever room it is given and does not make it the current one; that comes
 * from `OnRoomChanged`, and only `ResetAmbient` acts on it. The ambient colour has no copy here:
 * the render settings hold it, and saving and loading go straight to them.
 */
#include "OstrelScript/Services/AmbientSettingsService.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/RenderSettings.h"
#include "OstrelScript/CameraView/CameraTransform.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Values/Text.h"

namespace OstrelScript::Services {

namespace {

constexpr const char* SaveKey = "RenderData";

}

void RenderData::Describe(Engine::Type<RenderData>& type) {
    type.Field("ambient", &RenderData::ambient);
}

AmbientSettingsService::AmbientSettingsService(const CameraView::ViewSettings& viewSettings,
                                               CameraView::CameraTransform& cameraTransform,
                                               SceneGuid::IGuidRepository& guids,
                                               Engine::RenderSettings& renderSettings)
    : viewSettings(viewSettings),
      cameraTransform(cameraTransform),
      renderSettings(renderSettings),
      defaultAmbientColor(viewSettings.AmbientColor) {
    // Level saves know the service by this GUID, so it has to stay the same for existing saves to
    // find it.
    guids.Add(Engine::Guid::Parse("84123bde-7711-4261-a293-aae25d53b5e0"), *this);
}

void AmbientSettingsService::OnRoomChanged(Room& room) {
    currentRoom = room;
}

void AmbientSettingsService::SetLight(const Room& room) {
    SetAmbient(room);
    // The two flags are separate. `customSkybox` replaces the sky material, while `useSkybox`
    // decides whether the camera shows a sky or a colour. A room with only `useSkybox` shows the
    // material that is already set.
    if (room.customSkybox)
        SetSkybox(room);
    if (room.useSkybox)
        cameraTransform.SetBackgroundSourceSkybox();
    else
        cameraTransform.SetBackgroundSourceColor(room);

    renderSettings.fog = room.enableFog;
    // With fog off, the colour and density of the earlier room stay in the settings, and the next
    // room with fog overwrites them.
    if (room.enableFog) {
        renderSettings.fogColor = room.fogSettings.color;
        renderSettings.fogDensity = room.fogSettings.density;
    }
}

void AmbientSettingsService::SetAmbient(const Room& room) {
    const Engine::Color color = room.GetAmbientColor();
    // Names both rooms because the one being applied need not be the current one.
    Engine::Log::Info("Set ambient {} in {}, current room {}", ToText(color), room.Name(), ToText(currentRoom));
    SetAmbientColor(color);
}

void AmbientSettingsService::SetAmbientColor(const Engine::Color& color) {
    Engine::Log::Info("Set ambient color {}", ToText(color));
    renderSettings.ambientLight = color;
}

Engine::Color AmbientSettingsService::GetAmbientColor() const {
    return renderSettings.ambientLight;
}

void AmbientSettingsService::ResetAmbient() {
    SetAmbient(*currentRoom);
}

// Changes only the light in force; the next `SetAmbient` or `SetLight` replaces it with the room's
// colour.
void AmbientSettingsService::ResetAmbientToDefault() {
    renderSettings.ambientLight = defaultAmbientColor;
}

// Stores the colour without touching the light in force, which changes when
// `ResetAmbientToDefault` or a later room lighting is applied.
void AmbientSettingsService::SetDefaultAmbient(const Engine::Color& color) {
    Engine::Log::Info("Set default ambient color");
    defaultAmbientColor = color;
}

Engine::Color AmbientSettingsService::GetDefaultBackgroundColor() const {
    return viewSettings.backgroundColor;
}

void AmbientSettingsService::SetSkybox(const Engine::Handle<Engine::Material>& material) {
    renderSettings.skybox = material;
}

void AmbientSettingsService::SetSkybox(const Room& room) {
    SetSkybox(room.GetSkybox(viewSettings));
}

void AmbientSettingsService::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository&) {
    // Saves the colour in force and not the room's, so one set through `SetAmbientColor` survives
    // a save and load.
    levelData.SetByType(SaveKey, RenderData{GetAmbientColor()});
}

void AmbientSettingsService::LoadFromLevelData(const LevelSave::LevelData& levelData,
                                               const SceneGuid::IGuidRepository&) {
    // Without an entry in the save, the light stays as it is.
    if (const RenderData* data = levelData.FindByType<RenderData>(SaveKey))
        renderSettings.ambientLight = data->ambient;
}

}
