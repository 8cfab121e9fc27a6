#pragma once

#include "Engine/Core/Handle.h"
#include "ZView/Save/Saving.h"
#include "ZView/World/ViewComponents.h"

namespace OstrelScript {
class Room;
}

namespace OstrelScript::CameraView {
struct ViewSettings;
}

namespace OstrelScript::Services {
class AmbientSettingsService;
}

namespace ZView {

using OstrelScript::Room;

struct RoomManagerData {
    int roomIndex = 0;
    int rotation = 0;

    static void Describe(Engine::Type<RoomManagerData>& type);
};

/// The rooms of a level, of which one is shown at a time.
class RoomManager final : public Engine::Object, public ILevelSave, public IBeforeLoad {
public:
    /// Saves name a room by its place in `levelRooms`; an empty list stands for the start room alone.
    RoomManager(const std::vector<Engine::Handle<Room>>& levelRooms, Room& startRoom,
                OstrelScript::Services::AmbientSettingsService& ambientSettingsService,
                const OstrelScript::CameraView::ViewSettings& viewSettings, IGuidRepository& guids);

    Room& CurrentRoom() const { return *currentRoom; }
    /// Announces the start room and applies its ambient light.
    void SetCurrentRoom();
    void SwitchRoom(Room& nextRoom, int rotation);
    void LoadRoom(Room& nextRoom, int rotation);

    /// All zero without a room.
    BaseView GetBaseViewFromRoom(const Room* room, int rotation) const;
    BaseView GetBaseViewFromCurrentRoom(int rotation) const;
    /// Between two neighbouring views, at the fraction of `rotation`.
    BaseView GetBaseViewFromCurrentRoom(int from, int to, float rotation) const;

    void UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) override;
    void CheckLevelData(const LevelData& levelData, const IGuidRepository& guids) const override;
    void LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) override;

    Engine::Event<Room&> OnRoomChanged;

private:
    Room& RoomAt(int roomIndex) const;

    Engine::Handle<Room> currentRoom;
    std::vector<Engine::Handle<Room>> rooms;
    OstrelScript::Services::AmbientSettingsService& ambientSettingsService;
    const OstrelScript::CameraView::ViewSettings& viewSettings;
};

}
