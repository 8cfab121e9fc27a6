/*
 * Lays out a level's card holders and shows in each whether its card has been collected. A room
 * change cancels running routines, hides the old holders, then places and fills the new ones,
 * provided the level is opened. The timed reveal is a separate path that uses the same holders but
 * neither places them nor sets their materials. Both paths match the card at an index in the level
 * with the holder at that index.
 */
#include "Porvan/LevelSelect/AfterLevelCards.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Services/IProgressManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "Porvan/LevelSelect/CardBehaviours.h"
#include "Porvan/LevelSelect/DioramaSelector.h"
#include "Porvan/Save/CardCollection.h"

namespace Porvan::Menu {

using namespace Engine;

void AfterLevelCards::Describe(Type<AfterLevelCards>& type) {
    type.Field("cards", &AfterLevelCards::cards)
        .Field("cardPositions", &AfterLevelCards::cardPositions)
        .Field("cardBacks", &AfterLevelCards::cardBacks)
        .Field("dissolveDuration", &AfterLevelCards::dissolveDuration)
        .Field("holderDuration", &AfterLevelCards::holderDuration);
}

void AfterLevelCards::Construct(const CardCollection& collection, DioramaSelector* dioramaSelector,
                                const OstrelScript::Services::IProgressManager& progress) {
    cardCollection = &collection;
    progressManager = &progress;
    // The carousel is optional, so a null selector leaves out the subscription.
    if (dioramaSelector) {
        indexChanged = dioramaSelector->OnIndexChange.Subscribe(
            [this](int index, const LevelAsset& level) { OnIndexChange(index, level); });
    }
    HideHolders();
}

void AfterLevelCards::OnIndexChange(int index, const LevelAsset& level) {
    Log::Info("AnimateCards :: OnIndexChange");
    // A reveal still running would go on showing the previous level's holders. The dissolves it
    // started run on this component as well, so they stop with it.
    StopAllRoutines();
    if (!progressManager->IsLevelOpened(index)) {
        HideHolders();
        return;
    }
    // Holders come first because ShowHolder empties them; in the reverse order it would wipe out
    // the collected cards that SetCards has just made whole.
    SetupHolder(level);
    SetCards(level);
}

void AfterLevelCards::SetupHolder(const LevelAsset& level) {
    Log::Info("AnimateCards :: SetupHolder");
    // The previous level may have had more cards, and its surplus holders would otherwise stay
    // visible.
    HideHolders();
    const int count = static_cast<int>(level.cards.size());
    for (int card = 0; card < count; ++card) {
        Holder(card).SetPosition(GetCardPosition(count, card));
        Holder(card).ShowHolder();
    }
}

Vector3 AfterLevelCards::GetCardPosition(int count, int card) const {
    if (count <= 1)
        return {0, 0, 0};
    // Layouts begin at two cards, hence the offset: for three cards, entry 1 is used, and card 2
    // takes the position of that entry's third child.
    const auto places = At(cardPositions, count - 2, "cardPositions")->Owner().Children();
    return At(places, card, "the places of a card layout")->GetTransform().Position();
}

void AfterLevelCards::SetCards(const LevelAsset& level) {
    for (int card = 0; card < std::ssize(level.cards); ++card) {
        Holder(card).SetCardActive(cardCollection->CheckCollected(*level.cards[card]),
                                   At(cardBacks, static_cast<int>(level.character), "cardBacks"));
    }
}

void AfterLevelCards::HideCards() {
    Log::Info("AnimateCards :: HideCards");
    HideHolders();
}

void AfterLevelCards::HideHolders() {
    for (const Handle<CardDisplayBehaviour>& holder : cards)
        holder->Hide();
}

Routine AfterLevelCards::AnimateCards(Handle<const LevelAsset> level) {
    Log::Info("AnimateCards");
    co_await NextFrame{};
    for (int card = 0; card < std::ssize(level->cards); ++card) {
        const bool isCollected = cardCollection->CheckCollected(*level->cards[card]);
        // The wait comes before each holder, the first included. With a holderDuration of 1, the
        // holders appear roughly one, two and three seconds after the start.
        co_await WaitSeconds{holderDuration};
        Holder(card).ShowHolder();
        Log::Info("AnimateCards :: ShowHolder, StartDesolve");
        // The dissolve is started without being awaited, so the wait for the next holder runs
        // alongside it.
        if (isCollected)
            StartRoutine(Holder(card).DissolveRoutine(dissolveDuration));
    }
}

CardDisplayBehaviour& AfterLevelCards::Holder(int card) const {
    return *At(cards, card, "the holders in cards");
}

}
