#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Material;
}

namespace OstrelScript::Services {
class IProgressManager;
struct LevelAsset;
}

namespace Porvan {
class CardCollection;
}

namespace Porvan::Menu {

class CardDisplayBehaviour;
class DioramaSelector;

/// The cards of the carousel's room: a holder for each, filled where the card has been found.
class AfterLevelCards final : public Engine::Component {
public:
    using LevelAsset = OstrelScript::Services::LevelAsset;

    static void Describe(Engine::Type<AfterLevelCards>& type);

    /// A scene without a carousel calls `OnIndexChange` itself.
    void Construct(const CardCollection& collection, DioramaSelector* dioramaSelector,
                   const OstrelScript::Services::IProgressManager& progress);

    /// Shows that room's cards, in place of any reveal that is under way.
    void OnIndexChange(int index, const LevelAsset& level);
    void SetupHolder(const LevelAsset& level);
    /// In world space; a single card lies at the origin.
    Engine::Vector3 GetCardPosition(int count, int card) const;
    void SetCards(const LevelAsset& level);
    void HideCards();
    void HideHolders();

    /// Shows the holders, which have been set up and hidden, one by one, and the found cards appear in them. Start it
    /// on this component, so that the next room can stop it.
    Engine::Routine AnimateCards(Engine::Handle<const LevelAsset> level);

private:
    CardDisplayBehaviour& Holder(int card) const;

    std::vector<Engine::Handle<CardDisplayBehaviour>> cards;
    /// The layouts for two cards, three and so on; each has a child for every card.
    std::vector<Engine::Handle<Engine::Transform>> cardPositions;
    /// By `Character`.
    std::vector<Engine::Handle<Engine::Material>> cardBacks;
    float dissolveDuration = 1;
    float holderDuration = 1;

    const CardCollection* cardCollection = nullptr;
    const OstrelScript::Services::IProgressManager* progressManager = nullptr;
    Engine::Subscription indexChanged;
};

}
