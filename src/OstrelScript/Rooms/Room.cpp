/*
 * Settles a room's camera and light values against the level's, shows or hides the room, and
 * carries its state to and from the level save. The getters choose between the two sources on each
 * call, so a changed flag counts at once. Which walls show is left to a DefaultRoomView, which
 * View makes on demand over the room's own lists. The save entry is found by the room's GUID.
 */
#include "OstrelScript/Rooms/Room.h"

#include "Engine/Core/Error.h"
#include "Engine/Graphics/Material.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Services/AmbientSettingsService.h"

namespace OstrelScript {

using CameraView::ViewCount;
using CameraView::ViewSettings;

void ColorPreset::Describe(Engine::Type<ColorPreset>& type) {
    type.Field("Name", &ColorPreset::Name).Field("Color", &ColorPreset::Color);
}

void FogSettings::Describe(Engine::Type<FogSettings>& type) {
    type.Field("density", &FogSettings::density).Field("color", &FogSettings::color);
}

void RoomData::Describe(Engine::Type<RoomData>& type) {
    type.Field("wallsEnabled", &RoomData::wallsEnabled)
        .Field("isEnabled", &RoomData::isEnabled)
        .Field("ambientPreset", &RoomData::ambientPreset);
}

// The preset chosen at run time is not among these fields; it travels in RoomData.
void Room::Describe(Engine::Type<Room>& type) {
    type.Field("walls", &Room::walls)
        .Field("allowedViews", &Room::allowedViews)
        .Field("customDistance", &Room::customDistance)
        .Field("distance", &Room::distance)
        .Field("customAngle", &Room::customAngle)
        .Field("angleDeg", &Room::angleDeg)
        .Field("customFov", &Room::customFov)
        .Field("fov", &Room::fov)
        .Field("useSkybox", &Room::useSkybox)
        .Field("customSkybox", &Room::customSkybox)
        .Field("skyBoxMaterial", &Room::skyBoxMaterial)
        .Field("customAmbientColor", &Room::customAmbientColor)
        .Field("ambientColor", &Room::ambientColor)
        .Field("ColorPresets", &Room::ColorPresets)
        .Field("customBackgroundColor", &Room::customBackgroundColor)
        .Field("backgroundColor", &Room::backgroundColor)
        .Field("enableFog", &Room::enableFog)
        .Field("fogSettings", &Room::fogSettings)
        .Field("customOffset", &Room::customOffset)
        .Field("offsets", &Room::offsets)
        .Field("oneWallView", &Room::oneWallView)
        .Field("disableManualRotation", &Room::disableManualRotation)
        .Field("EnableObjectOnViewList", &Room::EnableObjectOnViewList);
}

void Room::Construct(Services::AmbientSettingsService& ambient) {
    ambientSettings = ambient;
    // Sets the colour only. `ambientPreset` is left alone, so this default is not saved as a
    // choice.
    if (!ColorPresets.empty())
        ambientColor = ColorPresets.front().Color;
    try {
        // Makes the view now, if nothing has yet, so that a wrong number of walls is reported at
        // the start and with the room's name.
        View();
    } catch (const Engine::Error& error) {
        throw Engine::Error("{}: {}", DebugName(), error.what());
    }
}

// The view refers to the room's lists, so later changes to them take effect, but it copies
// `oneWallView`, which therefore has to be set before the first use. If the constructor throws,
// the optional stays empty and the next call tries again.
DefaultRoomView& Room::View() const {
    if (!defaultRoomView)
        defaultRoomView.emplace(walls, allowedViews, EnableObjectOnViewList, oneWallView);
    return *defaultRoomView;
}

float Room::GetDistance(const ViewSettings& settings) const {
    return customDistance ? distance : settings.Distance;
}

float Room::GetAngle(const ViewSettings& settings) const {
    return customAngle ? angleDeg : settings.AngleDeg;
}

float Room::GetFov(const ViewSettings& settings) const {
    return customFov ? fov : settings.Fov;
}

// The reference leads into the room or into `settings`, so it must not outlive either.
const Engine::Handle<Engine::Material>& Room::GetSkybox(const ViewSettings& settings) const {
    return customSkybox ? skyBoxMaterial : settings.Skybox;
}

// The presets write to `ambientColor`, so they have an effect only while `customAmbientColor` is
// set. Without the flag, Construct must have run first to supply the service.
Engine::Color Room::GetAmbientColor() const {
    return customAmbientColor ? ambientColor : ambientSettings->GetDefaultAmbient();
}

Engine::Color Room::GetBackgroundColor() const {
    return customBackgroundColor ? backgroundColor : ambientSettings->GetDefaultBackgroundColor();
}

// Unlike the other custom values, the room's offset is added to the level's and does not replace
// it. The view is wrapped, so view 6 takes `offsets[2]`.
Engine::Vector3 Room::GetOffset(const ViewSettings& settings, int view) const {
    const Engine::Vector3 lift = Engine::Up * settings.GlobalYOffset;
    return customOffset ? lift + Engine::At(offsets, Engine::Wrap(view, ViewCount), "Room.offsets") : lift;
}

Engine::Vector3 Room::GetFullPosition(const ViewSettings& settings, int view) const {
    return GetBasePosition() + GetOffset(settings, view);
}

void Room::EnableRoom(int view) {
    // The walls are set before the object is activated, so the room does not come on with those of
    // an earlier view.
    SetView(view);
    Owner().SetActive(true);
    OnRoomSetActive.Raise(true);
}

void Room::DisableRoom() {
    Owner().SetActive(false);
    OnRoomSetActive.Raise(false);
}

// `nextRotation` itself is not tested, and the result is not wrapped. With only views 0 and 2
// allowed, 3 gives 4, which wraps to view 0; for 0, both 1 and -1 are refused and the result is 2.
int Room::FindClosestAllowedRotation(int nextRotation) const {
    if (View().IsAllowed(nextRotation + 1))
        return nextRotation + 1;
    return View().IsAllowed(nextRotation - 1) ? nextRotation - 1 : nextRotation + 2;
}

// An unknown name throws before anything is changed. If two presets share a name, the first one
// counts.
void Room::SetAmbientPreset(std::string_view preset) {
    const auto found = std::ranges::find(ColorPresets, preset, &ColorPreset::Name);
    if (found == ColorPresets.end())
        throw Engine::Error("{}: no colour preset \"{}\"", DebugName(), preset);
    ambientColor = found->Color;
    ambientPreset = preset;
}

std::vector<std::string> Room::GetStringOptions() const {
    std::vector<std::string> names;
    for (const ColorPreset& preset : ColorPresets)
        names.push_back(preset.Name);
    return names;
}

RoomData Room::GetSaveData() const {
    RoomData data{.isEnabled = Owner().IsActiveSelf(), .ambientPreset = ambientPreset};
    for (const auto& wall : walls)
        data.wallsEnabled.push_back(wall->IsActiveSelf());
    return data;
}

// The size is checked first, so a save with too few walls changes nothing; surplus entries are
// ignored. The flags go straight to the objects, so OnRoomSetActive is not raised and GetView
// keeps its answer.
void Room::LoadSaveData(const RoomData& data) {
    if (data.wallsEnabled.size() < walls.size())
        throw Engine::Error("{}: the save has {} of its {} walls", DebugName(), data.wallsEnabled.size(), walls.size());
    Owner().SetActive(data.isEnabled);
    for (std::size_t wall = 0; wall < walls.size(); ++wall)
        walls[wall]->SetActive(data.wallsEnabled[wall]);
    // A preset that has been renamed since is no reason to lose the save.
    if (std::ranges::count(ColorPresets, data.ambientPreset, &ColorPreset::Name) > 0)
        SetAmbientPreset(data.ambientPreset);
}

void Room::UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) {
    levelData.SetByGuid(guids, *this, GetSaveData());
}

// A room without an entry in the save stays as it is.
void Room::LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) {
    if (const RoomData* data = levelData.FindByGuid<RoomData>(guids, *this))
        LoadSaveData(*data);
}

}
