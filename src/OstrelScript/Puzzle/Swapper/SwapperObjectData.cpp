/*
 * Registers the members of three plain data types with the engine's reflection, each under a
 * string name. The string is separate from the member pointer beside it, so renaming a member in
 * C++ does not change its registered name.
 */
#include "OstrelScript/Puzzle/Swapper/SwapperObjectData.h"

#include "Engine/Reflection/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "OstrelScript/Audio/SoundAssets.h"
#include "OstrelScript/Inventory/InventoryItem.h"

namespace OstrelScript::Puzzle::Swapper {

using Engine::Type;

// One set serves a whole puzzle: each piece's state machine is handed the settings of its
// SwapperBehaviour.
void SwapperObjectSettings::Describe(Type<SwapperObjectSettings>& type) {
    using Self = SwapperObjectSettings;
    type.Field("selectSpeed", &Self::selectSpeed)
        .Field("moveSpeed", &Self::moveSpeed)
        .Field("selectBasePlacement", &Self::selectBasePlacement)
        .Field("selectFirstPlacement", &Self::selectFirstPlacement)
        .Field("selectSecondPlacement", &Self::selectSecondPlacement)
        .Field("selectEasing", &Self::selectEasing)
        .Field("selectRotateEasing", &Self::selectRotateEasing)
        .Field("moveEasing", &Self::moveEasing)
        .Field("itemInsertDelay", &Self::itemInsertDelay)
        .Field("selectSound", &Self::selectSound)
        .Field("deselectSound", &Self::deselectSound)
        .Field("moveSound", &Self::moveSound);
}

// A piece holds a list of these, and the length of that list limits the insertedSlot that a saved
// record may have.
void ItemSlotData::Describe(Type<ItemSlotData>& type) {
    type.Field("itemModel", &ItemSlotData::itemModel)
        .Field("index", &ItemSlotData::index)
        .Field("item", &ItemSlotData::item);
}

// The record of one piece within the puzzle's save. SwapperObject::CheckState accepts only the
// states Idle and SelectedState in it.
void SwapperObjectData::Describe(Type<SwapperObjectData>& type) {
    type.Field("placement", &SwapperObjectData::placement)
        .Field("position", &SwapperObjectData::position)
        .Field("place", &SwapperObjectData::place)
        .Field("state", &SwapperObjectData::state)
        .Field("isItemSlot", &SwapperObjectData::isItemSlot)
        .Field("insertedSlot", &SwapperObjectData::insertedSlot);
}

}
