#pragma once

#include "Engine/Core/Handle.h"
#include "OstrelScript/CameraView/Placement.h"

namespace Engine {
class SceneObject;
}

namespace OstrelScript::Audio {
struct SoundClipAsset;
}

namespace OstrelScript::Inventory {
struct InventoryItem;
}

namespace OstrelScript::Puzzle::Swapper {

/// How all the pieces of one puzzle move.
struct SwapperObjectSettings {
    static void Describe(Engine::Type<SwapperObjectSettings>& type);

    // Progress per second.
    float selectSpeed = 0;
    float moveSpeed = 0;
    // Poses of a piece's target.
    Placement selectBasePlacement;
    Placement selectFirstPlacement;
    Placement selectSecondPlacement;
    EasingType selectEasing = EasingType::Linear;
    EasingType selectRotateEasing = EasingType::Linear;
    EasingType moveEasing = EasingType::Linear;
    float itemInsertDelay = 0;
    Engine::Handle<Audio::SoundClipAsset> selectSound;
    Engine::Handle<Audio::SoundClipAsset> deselectSound;
    Engine::Handle<Audio::SoundClipAsset> moveSound;
};

/// An item that an empty slot takes, and the piece that it then becomes.
struct ItemSlotData {
    static void Describe(Engine::Type<ItemSlotData>& type);

    /// Inactive until the item is inserted.
    Engine::Handle<Engine::SceneObject> itemModel;
    int index = 0;
    Engine::Handle<Inventory::InventoryItem> item;
};

enum class SwapperObjectState {
    Idle,
    SelectingFirst,
    SelectingSecond,
    SelectedState,
    Deselecting,
    Moving,
    InsertingItem
};

struct SwapperObjectData {
    static void Describe(Engine::Type<SwapperObjectData>& type);

    Placement placement;
    Engine::Vector3 position{0, 0, 0};
    int place = 0;
    SwapperObjectState state = SwapperObjectState::Idle;
    /// Still waiting for an item.
    bool isItemSlot = false;
    /// The position of the inserted item in `items`.
    int insertedSlot = -1;
};

}
