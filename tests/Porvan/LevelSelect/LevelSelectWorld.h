#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"
#include "Porvan/LevelSelect/DioramaSelector.h"
#include "Porvan/LevelSelect/LevelSelector.h"
#include "Porvan/Save/CardCollection.h"
#include "Porvan/Save/ProgressManager.h"
#include "support/Game.h"
#include "support/Levels.h"

namespace Testing {

/// The shipped level-select scene, entered with whatever progress a test sets first.
class LevelSelectWorld : public Game {
public:
    using LevelAsset = OstrelScript::Services::LevelAsset;
    using Names = std::vector<std::string>;

    static constexpr int NewPlayer = -1;

    explicit LevelSelectWorld(int lastFinished) {
        LoadProject();
        carousel = ReadCarousel(Resolve<Engine::Assets>());
        if (lastFinished != NewPlayer) {
            Progress().UpdateLastFinished(0);
            Progress().UpdateLastFinished(lastFinished);
        }
    }

    /// As from the main menu.
    void Enter() {
        const std::size_t before = StatesEntered().size();
        Machine().ChangeState<ZSystem::GameState::LoadDioramaState>();
        WaitFor("the level-select scene", [&] { return StatesEntered().size() > before && State() == "DioramaState"; });
        Step();
    }

    /// As from a level. It returns in the frame in which the finish sequence has begun.
    void Finish(int room) {
        Progress().MarkFinished(Level(room));
        Enter();
        Selector().FinishLevelAnimation(Level(room));
    }

    const LevelAsset& Level(int room) {
        return Resolve<Engine::Assets>().Load<LevelAsset>(carousel.rooms.at(static_cast<std::size_t>(room)).asset);
    }
    /// The names of the room models, by room.
    Names Models() const {
        Names names;
        for (const Testing::Level& level : carousel.rooms)
            names.push_back(level.model);
        return names;
    }

    void Collect(int room, int card) { Resolve<Porvan::CardCollection>().MarkCollectCard(*Level(room).cards.at(card)); }

    Porvan::Save::ProgressManager& Progress() { return Resolve<Porvan::Save::ProgressManager>(); }
    Porvan::Menu::DioramaSelector& Carousel() { return Resolve<Porvan::Menu::DioramaSelector>(); }
    Porvan::Menu::LevelSelector& Selector() { return Get<Porvan::Menu::LevelSelector>("Diorama"); }
    int Room() { return Carousel().GetIndex().index; }

    /// Those of the objects under `parent` that are on screen.
    Names Shown(const std::string& parent, Names names) {
        std::erase_if(names, [&](const std::string& name) {
            const Engine::SceneObject* object = TryObject(parent.empty() ? name : parent + "/" + name);
            return !object || !object->IsActiveInHierarchy();
        });
        return names;
    }

    /// One letter for each holder on screen: '#' with its card, '~' while that appears, '.' empty.
    std::string Holders() {
        std::string row;
        for (const std::string& name : Shown("Cards", {"Holder0", "Holder1", "Holder2", "Holder3"})) {
            const float dissolve = Get<Engine::Renderer>(name + "/Card").MaterialOf(0).dissolve;
            row += dissolve == 0 ? '#' : dissolve == 1 ? '.' : '~';
        }
        return row;
    }

    /// As the content has it when the world is made.
    Testing::Carousel carousel;
};

}
