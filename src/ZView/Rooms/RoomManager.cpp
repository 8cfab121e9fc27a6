/*
 * Tracks which room of the level is shown, swaps rooms, works out base views for the camera and
 * saves the choice. Switching and loading both go through EnableRoom with a view index, and
 * OnRoomChanged tells listeners about a new room. A save holds the room's index in the list and
 * its view, so the order of the list has to stay the same between saving and loading.
 */
#include "ZView/Rooms/RoomManager.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Services/AmbientSettingsService.h"

namespace ZView {

using namespace OstrelScript;

namespace {

// Saving, checking and loading must all use this same key.
constexpr const char* SaveKey = "RoomManagerData";

}

void RoomManagerData::Describe(Engine::Type<RoomManagerData>& type) {
    type.Field("roomIndex", &RoomManagerData::roomIndex).Field("rotation", &RoomManagerData::rotation);
}

RoomManager::RoomManager(const std::vector<Engine::Handle<Room>>& levelRooms, Room& startRoom,
                         Services::AmbientSettingsService& ambientSettingsService,
                         const CameraView::ViewSettings& viewSettings, IGuidRepository& guids)
    : currentRoom(startRoom),
      rooms(levelRooms),
      ambientSettingsService(ambientSettingsService),
      viewSettings(viewSettings) {
    // Gives the start room index 0, so that it can be saved and found again like a listed room.
    if (rooms.empty())
        rooms.push_back(currentRoom);
    guids.Add(Engine::Guid::Parse("8b46fade-9820-4558-8024-9fe1d12cc818"), *this);
    ambientSettingsService.SetLight(startRoom);
}

void RoomManager::SetCurrentRoom() {
    OnRoomChanged.Raise(*currentRoom);
    ambientSettingsService.SetAmbient(*currentRoom);
}

// The old room is disabled before the next one is enabled. The event comes last, so a listener
// that asks for CurrentRoom already gets the new room.
void RoomManager::SwitchRoom(Room& nextRoom, int rotation) {
    currentRoom->DisableRoom();
    nextRoom.EnableRoom(rotation);
    ambientSettingsService.SetLight(nextRoom);
    currentRoom = nextRoom;
    Engine::Log::Info("SwitchingRoom nextRoom {} rot {}", nextRoom.Name(), rotation);
    OnRoomChanged.Raise(nextRoom);
}

// Loading into the room already shown only enables it at the saved view. It raises no
// OnRoomChanged and does not set the light again.
void RoomManager::LoadRoom(Room& nextRoom, int rotation) {
    if (currentRoom != &nextRoom)
        SwitchRoom(nextRoom, rotation);
    else
        nextRoom.EnableRoom(rotation);
}

BaseView RoomManager::GetBaseViewFromRoom(const Room* room, int rotation) const {
    if (!room)
        return {};
    return {room->GetAngle(viewSettings), room->distance, room->GetFov(viewSettings),
            room->GetFullPosition(viewSettings, rotation)};
}

BaseView RoomManager::GetBaseViewFromCurrentRoom(int rotation) const {
    return GetBaseViewFromRoom(&CurrentRoom(), rotation);
}

BaseView RoomManager::GetBaseViewFromCurrentRoom(int from, int to, float rotation) const {
    // Only the position is blended; angle, distance and field of view come from the first view.
    // From view 1 to view 2 at rotation 1.25, the position lies a quarter of the way along.
    BaseView base = GetBaseViewFromCurrentRoom(from);
    base.basePosition = Engine::Lerp(base.basePosition, currentRoom->GetFullPosition(viewSettings, to),
                                     rotation - std::floor(rotation));
    return base;
}

Room& RoomManager::RoomAt(int roomIndex) const {
    return *Engine::At(rooms, roomIndex, "the saved room");
}

void RoomManager::UpdateLevelData(LevelData& levelData, const IGuidRepository&) {
    const auto found = std::ranges::find(rooms, currentRoom);
    // A current room that is not in the list has no index and is written as -1.
    const int roomIndex = found != rooms.end() ? static_cast<int>(found - rooms.begin()) : -1;
    levelData.SetByType(SaveKey, RoomManagerData{roomIndex, currentRoom->GetView()});
}

// Looks the saved room up and drops the result, because the lookup itself is the check. Nothing is
// switched here, so the level stays as it was.
void RoomManager::CheckLevelData(const LevelData& levelData, const IGuidRepository&) const {
    if (const auto* saved = levelData.RequireByType(SaveKey).TryAs<RoomManagerData>())
        RoomAt(saved->roomIndex);
}

void RoomManager::LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) {
    if (const auto* saved = levelData.RequireByType(SaveKey).TryAs<RoomManagerData>()) {
        LoadRoom(RoomAt(saved->roomIndex), saved->rotation);
        // The saved ambient colour wins over the room's own, whichever of the two loads first.
        ambientSettingsService.LoadFromLevelData(levelData, guids);
    }
}

}
