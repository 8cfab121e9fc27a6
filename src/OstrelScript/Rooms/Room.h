#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/IStringOptions.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/Rooms/DefaultRoomView.h"
#include "OstrelScript/SceneGuid/IGuidObject.h"

#include <optional>

namespace Engine {
class Material;
}

namespace OstrelScript::CameraView {
struct ViewSettings;
}

namespace OstrelScript::Services {
class AmbientSettingsService;
}

namespace OstrelScript {

struct ColorPreset {
    std::string Name;
    Engine::Color Color;

    static void Describe(Engine::Type<ColorPreset>& type);
};

struct FogSettings {
    float density = 0;
    Engine::Color color;

    static void Describe(Engine::Type<FogSettings>& type);
};

/// A room's entry in the level save.
struct RoomData {
    std::vector<bool> wallsEnabled;
    bool isEnabled = false;
    /// The one that a script last chose; empty when none has.
    std::string ambientPreset;

    static void Describe(Engine::Type<RoomData>& type);
};

/// Four walls around a centre, with the camera and light settings to see them by. Each `custom...` flag makes the
/// value beside it count in place of the level's.
class Room final : public Engine::Component,
                   public SceneGuid::IGuidObject,
                   public LevelSave::ILevelSave,
                   public IStringOptions {
public:
    static void Describe(Engine::Type<Room>& type);
    void Construct(Services::AmbientSettingsService& ambient);

    float GetDistance(const CameraView::ViewSettings& settings) const;
    float GetAngle(const CameraView::ViewSettings& settings) const;
    float GetFov(const CameraView::ViewSettings& settings) const;
    const Engine::Handle<Engine::Material>& GetSkybox(const CameraView::ViewSettings& settings) const;
    Engine::Color GetAmbientColor() const;
    Engine::Color GetBackgroundColor() const;

    /// From the room's centre to the point that the camera looks at.
    Engine::Vector3 GetOffset(const CameraView::ViewSettings& settings, int view) const;
    Engine::Vector3 GetBasePosition() const { return GetTransform().Position(); }
    Engine::Vector3 GetFullPosition(const CameraView::ViewSettings& settings, int view) const;

    void EnableRoom(int view);
    void DisableRoom();

    void SetView(int view) { View().SetView(view); }
    void SetViewEditor(int view) { SetView(view); }
    int GetView() const { return View().GetView(); }
    void SetRotation(float rotation) { View().SetRotation(rotation); }
    void SetRotation(int from, int to, float t) { View().SetRotation(from, to, t); }
    bool IsAllowedRotation(float rotation) const { return View().IsAllowedRotation(rotation); }
    /// The next view if that is allowed, else the previous one if that is, else the opposite one.
    int FindClosestAllowedRotation(int nextRotation) const;

    /// Shows once the ambient service is reset. Throws for a name that no preset has.
    void SetAmbientPreset(std::string_view preset);
    /// The names of the presets.
    std::vector<std::string> GetStringOptions() const override;

    RoomData GetSaveData() const;
    void LoadSaveData(const RoomData& data);
    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

    Engine::Event<bool> OnRoomSetActive;

    /// View 0 looks at the corner of walls 0 (towards +z) and 1 (towards +x).
    DefaultRoomView::Walls walls;
    std::vector<bool> allowedViews{true, true, true, true};
    /// Three walls show in place of two.
    bool oneWallView = false;
    bool disableManualRotation = false;
    std::vector<ObjectOnView> EnableObjectOnViewList;

    bool customDistance = false;
    float distance = 0;
    bool customAngle = false;
    float angleDeg = 0;
    bool customFov = false;
    float fov = 0;
    bool customOffset = false;
    /// One for each view.
    std::vector<Engine::Vector3> offsets = std::vector<Engine::Vector3>(CameraView::ViewCount);

    bool useSkybox = false;
    bool customSkybox = false;
    Engine::Handle<Engine::Material> skyBoxMaterial;
    bool customAmbientColor = false;
    /// The first preset replaces it when the level starts.
    Engine::Color ambientColor;
    std::vector<ColorPreset> ColorPresets{{"On", Engine::Color::White()}, {"Off", Engine::Color::White()}};
    bool customBackgroundColor = false;
    Engine::Color backgroundColor;
    bool enableFog = false;
    FogSettings fogSettings;

private:
    DefaultRoomView& View() const;

    /// Made on first use: a service may turn to the room before the room is injected.
    mutable std::optional<DefaultRoomView> defaultRoomView;
    Engine::Handle<Services::AmbientSettingsService> ambientSettings;
    std::string ambientPreset;
};

}
