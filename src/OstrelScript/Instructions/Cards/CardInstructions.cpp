/*
 * Gives level scripts three card steps: show a card's object while the card is uncollected, record
 * the card, and start its dissolve effect. Each step is a pair: a definition holds the links and
 * the text shown for it, and an instruction does the work in `PreUpdate`. The check and the mark
 * share the injected `ICardCollection`, so a check meant to see the card as missing has to run
 * before the mark.
 */
#include "OstrelScript/Instructions/Cards/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Instructions/Cards/CollectableCard.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/ZBehaviour/DissolveBehaviour.h"

namespace OstrelScript::Instructions::Cards {

namespace {

// An unset card gives "NONE", so a half-filled entry can still be described; a card in slot 7
// gives "7".
std::string NumberOf(const Engine::Handle<CollectableCard>& card) {
    return card ? std::to_string(card->cardIndex) : "NONE";
}

/// Shows the card's object only if the player does not have the card yet.
struct CheckCardCollected final : Definition<CheckCardCollected, class CheckCardCollectedInstruction> {
    Engine::Handle<CollectableCard> card;
    Engine::Handle<Engine::SceneObject> cardObject;

    static void Describe(Engine::Type<CheckCardCollected>& type) {
        type.Field("card", &CheckCardCollected::card).Field("cardObject", &CheckCardCollected::cardObject);
    }
    std::string Description() const override { return "CHECK Card Collected: #" + NumberOf(card); }
};

// Already declared by the `class` name in its definition's base list, which lets the definition
// refer to it before this body appears.
class CheckCardCollectedInstruction final : public OneShot<CheckCardCollected> {
public:
    CheckCardCollectedInstruction(const CheckCardCollected& definition, ICardCollection& cards)
        : OneShot(definition), cards(cards) {}

    // Sets the state both ways: a collected card's object is switched off, not merely left alone.
    // Both links must be set by now.
    void PreUpdate(IRegisters&) override { data.cardObject->SetActive(!cards.CheckCollected(*data.card)); }

private:
    ICardCollection& cards;
};

struct MarkCardCollected final : Definition<MarkCardCollected, class MarkCardCollectedInstruction> {
    Engine::Handle<CollectableCard> card;

    static void Describe(Engine::Type<MarkCardCollected>& type) { type.Field("card", &MarkCardCollected::card); }
    std::string Description() const override { return "MARK Card Collected: #" + NumberOf(card); }
};

class MarkCardCollectedInstruction final : public OneShot<MarkCardCollected> {
public:
    MarkCardCollectedInstruction(const MarkCardCollected& definition, ICardCollection& cards)
        : OneShot(definition), cards(cards) {}

    void PreUpdate(IRegisters&) override { cards.MarkCollectCard(*data.card); }

private:
    ICardCollection& cards;
};

/// Starts the effect and does not wait for it.
struct DissolveCard final : Definition<DissolveCard, class DissolveCardInstruction> {
    Engine::Handle<DissolveBehaviour> dissolveBehaviour;
    float duration = 0;

    static void Describe(Engine::Type<DissolveCard>& type) {
        type.Field("dissolveBehaviour", &DissolveCard::dissolveBehaviour).Field("duration", &DissolveCard::duration);
    }
    std::string Description() const override { return "DISSOLVE Card Collected"; }
};

class DissolveCardInstruction final : public OneShot<DissolveCard> {
public:
    using OneShot::OneShot;

    void PreUpdate(IRegisters&) override { data.dissolveBehaviour->Dissolve(data.duration); }
};

}

void RegisterCardsTypes(Engine::TypeRegistry& types) {
    // The name is given apart from the type, so renaming a struct leaves the registered name as it
    // was.
    types.Add<CheckCardCollected>("CheckCardCollected");
    types.Add<MarkCardCollected>("MarkCardCollected");
    types.Add<DissolveCard>("DissolveCard");
}

}
