#pragma once

#include "Engine/Core/Handle.h"
#include "OstrelScript/CloudSave/ISavable.h"
#include "OstrelScript/Instructions/Cards/CollectableCard.h"

namespace Engine {
struct AchievementProgress;
class IGamesService;
}

namespace OstrelScript::Services {

struct AchievementAsset final : Engine::Asset {
    /// What the games service calls it.
    std::string id;

    static void Describe(Engine::Type<AchievementAsset>& type);
};

/// An achievement for finding every piece of a set.
struct CollectableAchievementAsset final : Engine::Asset {
    std::string achievementId;
    std::string achievementName;
    std::vector<std::string> collectableIds;

    /// Adds the next piece: "name_00", "name_01" and so on.
    void AddNew();

    static void Describe(Engine::Type<CollectableAchievementAsset>& type);
};

/// The cards of one story character and the achievement for having them all.
struct CharacterCards {
    Engine::Handle<AchievementAsset> achievement;
    std::vector<Engine::Handle<Instructions::Cards::CollectableCard>> cards;

    static void Describe(Engine::Type<CharacterCards>& type);
};

struct AchievementAssets final : Engine::Asset {
    Engine::Handle<AchievementAsset> manual;
    Engine::Handle<AchievementAsset> replay;
    Engine::Handle<AchievementAsset> day7;
    Engine::Handle<AchievementAsset> beaver;
    Engine::Handle<AchievementAsset> marksman;
    Engine::Handle<AchievementAsset> allCards;
    /// Earned with the last of those in the two lists below.
    Engine::Handle<AchievementAsset> gotAllAchievement;
    std::vector<Engine::Handle<AchievementAsset>> allAchievements;
    std::vector<Engine::Handle<CollectableAchievementAsset>> allCollectableAchievements;
    /// In the order of `Character`.
    std::vector<CharacterCards> characters;

    static void Describe(Engine::Type<AchievementAssets>& type);
};

/// The player's achievements. One is marked when it is earned, and granted once the games service has confirmed it.
class AchievementService final : public Engine::Object, public CloudSave::ISavable {
public:
    AchievementService(const AchievementAssets& achievementAssets, Engine::IGamesService& games)
        : achievementAssets(achievementAssets), games(games) {}

    /// Marks and reports it without asking for a save; false when it was marked already.
    bool Mark(const std::string& id);
    void MarkAchievement(const AchievementAsset& achievementAsset);
    void MarkCollectable(const CollectableAchievementAsset& achievement, const std::string& collectableId);

    void AchieveManual() { MarkAchievement(*achievementAssets.manual); }
    void AchieveReplay() { MarkAchievement(*achievementAssets.replay); }
    void AchieveDay7() { MarkAchievement(*achievementAssets.day7); }
    void AchieveBeaver() { MarkAchievement(*achievementAssets.beaver); }
    void AchieveMarksman() { MarkAchievement(*achievementAssets.marksman); }
    void AchieveAllCards() { MarkAchievement(*achievementAssets.allCards); }

    void CheckGrantCollectable(const CollectableAchievementAsset& asset);
    void CheckGrantAllAchievement();
    // For the debug panel. They do nothing, so that no build can hand achievements out.
    void GiveAllAchievements() {}
    void GiveAchievementByIndex(int /*index*/) {}

    /// Does nothing unless a player is signed in.
    void Report(const std::string& id);
    /// Reports again what the games service has not confirmed.
    void GrantNonGrantedAchievements();
    /// Takes over what the games service knows as completed.
    void SyncRemoteAchievements();
    void CheckLocalAgainstRemoveAchievements(const std::vector<Engine::AchievementProgress>& remote);
    bool IsSynced() const { return synced; }

    const AchievementData& Data() const { return data; }
    void Save(CloudSave::SaveData& saveData) const override { saveData.achievementData = data; }
    void Load(const CloudSave::SaveData& saveData) override { data = saveData.achievementData; }
    bool Update(const CloudSave::CloudData& cloudData) override;

private:
    const AchievementAssets& achievementAssets;
    Engine::IGamesService& games;
    AchievementData data;
    bool synced = false;
};

}
