#pragma once

#include "OstrelScript/Services/AchievementService.h"

#include <span>

namespace Porvan {

/// The cards that the player has found, and their achievements. A character is the number of a `Character`.
class CardCollection final : public OstrelScript::Instructions::Cards::ICardCollection,
                             public OstrelScript::CloudSave::ISavable {
public:
    using Card = OstrelScript::Instructions::Cards::CollectableCard;
    using Cards = std::span<const Engine::Handle<Card>>;

    CardCollection(const OstrelScript::Services::AchievementAssets& achievementAssets,
                   OstrelScript::Services::AchievementService& achievementService)
        : achievementAssets(achievementAssets), achievementService(achievementService) {}

    // These two throw for a card whose index is outside the collection.
    bool CheckCollected(const Card& card) const override;
    void MarkCollectCard(const Card& card) override;
    void GiveAllCards();

    /// All the character's cards, collected or not; none when there is no such character.
    Cards GetCollectedCards(int character) const;
    int GetCardCount(int character) const { return static_cast<int>(GetCollectedCards(character).size()); }
    int GetCollectedCount(int character) const { return CountCollected(GetCollectedCards(character)); }
    int CountCollected(Cards list) const;
    bool AllCardsCollected() const;

    void CheckMarkedAchievements() override;
    /// Checks the set of the first character that has the card.
    void CheckAchievements(const Card& card);
    void CheckAchiv(Cards list, const OstrelScript::Services::AchievementAsset& achievement);
    void CheckAllCards();

    void Save(OstrelScript::CloudSave::SaveData& saveData) const override { saveData.cards = cards; }
    void Load(const OstrelScript::CloudSave::SaveData& saveData) override;
    bool Update(const OstrelScript::CloudSave::CloudData& cloudData) override;

private:
    bool IsComplete(Cards list) const { return CountCollected(list) == std::ssize(list); }

    const OstrelScript::Services::AchievementAssets& achievementAssets;
    OstrelScript::Services::AchievementService& achievementService;
    std::vector<bool> cards = std::vector<bool>(Card::SlotCount);
};

}
