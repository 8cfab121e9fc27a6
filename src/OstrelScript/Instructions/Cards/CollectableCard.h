#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {
template <class>
class Type;
}

namespace OstrelScript::Instructions::Cards {

struct CollectableCard final : Engine::Asset {
    static constexpr int SlotCount = 200;

    /// Its slot in the player's collection, below `SlotCount`.
    int cardIndex = 0;

    static void Describe(Engine::Type<CollectableCard>& type);
};

class ICardCollection {
public:
    virtual ~ICardCollection() = default;

    virtual bool CheckCollected(const CollectableCard& card) const = 0;
    /// Saves at once, and grants the achievement of a set that the card completes.
    virtual void MarkCollectCard(const CollectableCard& card) = 0;
    virtual void CheckMarkedAchievements() = 0;
};

}
