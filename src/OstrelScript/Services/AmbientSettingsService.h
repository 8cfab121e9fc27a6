#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Math/Color.h"
#include "OstrelScript/LevelSave/ILevelSave.h"

namespace Engine {
class Material;
class RenderSettings;
template <class>
class Type;
}

namespace OstrelScript {
class Room;
}

namespace OstrelScript::CameraView {
class CameraTransform;
struct ViewSettings;
}

namespace OstrelScript::Services {

/// The ambient light's entry in the level save.
struct RenderData {
    Engine::Color ambient;

    static void Describe(Engine::Type<RenderData>& type);
};

/// Lights the scene as its current room asks.
class AmbientSettingsService final : public Engine::Object, public LevelSave::ILevelSave {
public:
    AmbientSettingsService(const CameraView::ViewSettings& viewSettings, CameraView::CameraTransform& cameraTransform,
                           SceneGuid::IGuidRepository& guids, Engine::RenderSettings& renderSettings);

    void OnRoomChanged(Room& room);

    /// The room's ambient light, sky, background and fog.
    void SetLight(const Room& room);
    void SetAmbient(const Room& room);
    void SetAmbientColor(const Engine::Color& color);
    /// The ambient light in force.
    Engine::Color GetAmbientColor() const;
    /// Applies the current room's ambient light again; throws before any room is current.
    void ResetAmbient();
    void ResetAmbientToDefault();

    /// For rooms without a colour of their own, from the next time that one is applied. It is not saved.
    void SetDefaultAmbient(const Engine::Color& color);
    Engine::Color GetDefaultAmbient() const { return defaultAmbientColor; }
    Engine::Color GetDefaultBackgroundColor() const;

    void SetSkybox(const Engine::Handle<Engine::Material>& material);
    void SetSkybox(const Room& room);

    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

private:
    const CameraView::ViewSettings& viewSettings;
    CameraView::CameraTransform& cameraTransform;
    Engine::RenderSettings& renderSettings;
    Engine::Color defaultAmbientColor;
    Engine::Handle<Room> currentRoom;
};

}
