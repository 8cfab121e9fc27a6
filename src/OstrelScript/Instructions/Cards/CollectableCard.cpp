/*
 * Exposes a card's slot number to reflection, so that a card asset can carry it.
 */
#include "OstrelScript/Instructions/Cards/CollectableCard.h"

#include "Engine/Reflection/Type.h"

namespace OstrelScript::Instructions::Cards {

void CollectableCard::Describe(Engine::Type<CollectableCard>& type) {
    type.Field("cardIndex", &CollectableCard::cardIndex);
}

}
