/*
 * Keeps one flag per card index and turns complete sets into achievements. Marking or giving cards
 * changes the flags first, then raises OnDataChanged, then checks the sets, so that listeners and
 * checks both see the new state. The lists of cards come from the achievement assets, while the
 * flags alone say what has been found. A cloud merge only adds cards, and leaves the achievements
 * unchecked.
 */
#include "Porvan/Save/CardCollection.h"

#include "Engine/Core/Error.h"

#include <algorithm>

namespace Porvan {

using namespace OstrelScript::CloudSave;
using OstrelScript::Services::AchievementAsset;
using OstrelScript::Services::CharacterCards;

bool CardCollection::CheckCollected(const Card& card) const {
    return Engine::At(cards, card.cardIndex, "cardIndex");
}

void CardCollection::MarkCollectCard(const Card& card) {
    Engine::At(cards, card.cardIndex, "cardIndex") = true;
    OnDataChanged.Raise();
    CheckAchievements(card);
}

void CardCollection::GiveAllCards() {
    cards.assign(cards.size(), true);
    OnDataChanged.Raise();
    CheckMarkedAchievements();
}

CardCollection::Cards CardCollection::GetCollectedCards(int character) const {
    const auto& characters = achievementAssets.characters;
    return character >= 0 && character < std::ssize(characters) ? Cards(characters[character].cards) : Cards();
}

int CardCollection::CountCollected(Cards list) const {
    return static_cast<int>(std::ranges::count_if(list, [this](const auto& card) { return CheckCollected(*card); }));
}

bool CardCollection::AllCardsCollected() const {
    return std::ranges::all_of(achievementAssets.characters,
                               [this](const CharacterCards& set) { return IsComplete(set.cards); });
}

void CardCollection::CheckMarkedAchievements() {
    for (const CharacterCards& set : achievementAssets.characters)
        CheckAchiv(set.cards, *set.achievement);
    CheckAllCards();
}

void CardCollection::CheckAchievements(const Card& card) {
    for (const CharacterCards& set : achievementAssets.characters) {
        // Cards are matched by index, so another object with the same index counts as listed.
        if (std::ranges::any_of(set.cards, [&](const auto& listed) { return listed->cardIndex == card.cardIndex; }))
            return CheckAchiv(set.cards, *set.achievement);
    }
}

void CardCollection::CheckAchiv(Cards list, const AchievementAsset& achievement) {
    if (IsComplete(list))
        achievementService.MarkAchievement(achievement);
}

void CardCollection::CheckAllCards() {
    if (AllCardsCollected())
        achievementService.AchieveAllCards();
}

void CardCollection::Load(const SaveData& saveData) {
    // The flags never become fewer than SlotCount. A shorter save covers only the front: with 3
    // saved flags, indices 0 to 2 are replaced and the rest stay as they are.
    if (saveData.cards.empty())
        cards.assign(Card::SlotCount, false);
    else if (std::ssize(saveData.cards) < Card::SlotCount)
        std::copy(saveData.cards.begin(), saveData.cards.end(), cards.begin());
    else
        cards = saveData.cards;
}

bool CardCollection::Update(const CloudData& cloudData) {
    bool hasGained = false;
    // Flags beyond the shorter of the two lists are ignored. A card found here but not in the
    // cloud stays found.
    for (std::size_t i = 0; i < std::min(cards.size(), cloudData.cards.size()); ++i) {
        if (cloudData.cards[i] && !cards[i])
            cards[i] = hasGained = true;
    }
    if (hasGained)
        OnDataChanged.Raise();
    return hasGained;
}

}
