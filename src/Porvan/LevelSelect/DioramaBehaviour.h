#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Template;
}

namespace OstrelScript {
class DioramaFactory;
}

namespace OstrelScript::Services {
class IProgressManager;
struct LevelAsset;
}

namespace Porvan::Menu {

class PlayButtonManager;

/// Finished, not yet reachable, or the next to play.
enum class DioramaState { Open, Closed, Next };

/// The parts of one room model.
struct DioramaData {
    static void Describe(Engine::Type<DioramaData>& type);

    Engine::Handle<Engine::SceneObject> diorama;
    Engine::Handle<Engine::SceneObject> lightOn;
    Engine::Handle<Engine::SceneObject> lightOff;
    Engine::Handle<Engine::SceneObject> lockObj;
    // The room before its level is solved, as it changes, and afterwards. Each is optional.
    Engine::Handle<Engine::SceneObject> before;
    Engine::Handle<Engine::SceneObject> anim;
    Engine::Handle<Engine::SceneObject> after;
    Engine::Handle<OstrelScript::Services::LevelAsset> levelAsset;
};

/// On the root of a room model.
struct DioramaDataBehaviour final : Engine::Component {
    static void Describe(Engine::Type<DioramaDataBehaviour>& type);

    DioramaData dioramaData;
};

/// A marker for authoring tools; it does nothing in the game.
class DioramaEditorJump final : public Engine::Component {};

/// The carousel's room models, one for each level. Each is made when it is first needed, hidden until it is shown.
class DioramaBehaviour final : public Engine::Component {
public:
    using LevelAsset = OstrelScript::Services::LevelAsset;

    static void Describe(Engine::Type<DioramaBehaviour>& type);

    void Construct(const OstrelScript::Services::IProgressManager& progress,
                   const OstrelScript::DioramaFactory& factory);

    int Count() const;
    bool IsFinalLevel(int levelIndex) const;
    const LevelAsset& GetLevelAsset(int index) { return *CheckInstantiate(index).levelAsset; }
    /// Throws when the level has no room.
    int FindIndex(const LevelAsset& levelAsset);

    const DioramaData& CheckInstantiate(int index);
    /// Shows the room in its state.
    void SetIndex(int index);
    static void SetToState(const DioramaData& data, DioramaState state);
    void DisableIndex(int index) { CheckInstantiate(index).diorama->SetActive(false); }
    void SetAnimState(int index);
    void SetRotation(int index, const Engine::Quaternion& rotation);
    void SwitchLightOn(int index);
    void OverrideState(int index, DioramaState state);

private:
    std::vector<Engine::Handle<Engine::Template>> dioramaTemplates;
    Engine::Handle<PlayButtonManager> playButtonManager;

    const OstrelScript::DioramaFactory* dioramaFactory = nullptr;
    std::vector<Engine::Handle<DioramaDataBehaviour>> dioramaDataBehaviours;
    std::vector<DioramaState> dioramaStateList;
};

}
