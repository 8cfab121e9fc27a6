#pragma once

#include "OstrelScript/Puzzle/Swapper/ISwapperReporter.h"
#include "OstrelScript/Puzzle/Swapper/SwapperMachine/SwapperStateMachine.h"
#include "OstrelScript/Puzzle/Swapper/SwapperObject.h"
#include "OstrelScript/Services/InitService.h"
#include "OstrelScript/Services/UpdateService.h"
#include "OstrelScript/Variables/MonoListVariable.h"

namespace OstrelScript::Audio {
class SoundPlayer;
}

namespace OstrelScript::Puzzle::Swapper {

struct SwapperSaveData {
    static void Describe(Engine::Type<SwapperSaveData>& type);

    std::vector<SwapperObjectData> objectData;
    SwapperState swapperState = SwapperState::Idle;
    // Positions in the list of pieces.
    int selectedFirst = -1;
    int selectedSecond = -1;
};

/// A puzzle of pieces that the player swaps two at a time. It steps them itself, also while its wall is hidden, since
/// the level cannot be saved before they rest.
class SwapperBehaviour final : public Engine::Component,
                               public SceneGuid::IGuidObject,
                               public LevelSave::ILevelSaveAmbush,
                               public LevelSave::IBeforeLoad,
                               public ISwapperReporter,
                               public IInit,
                               public IUpdateReceiver {
public:
    static void Describe(Engine::Type<SwapperBehaviour>& type);
    void Construct(Services::InitService& initService, Services::UpdateService& updateService,
                   Audio::SoundPlayer& sounds);
    void PreInit() override;
    void Init() override {}

    bool CheckWin() { return Machine().IsWinManual(); }
    /// Puts every piece down on the place of its index, the others on the places left, and wins as a last swap does:
    /// once, and even when a count would not hold. A puzzle that a script judges is only told that it changed.
    void StandWon();
    /// Whether each place holds the index that the list has for it.
    bool IsInPlace(const Variables::MonoListVariableInt& places) const;
    bool IsObjectInPlace(int objectIndex, int placeIndex) const;

    SwapperStateMachine& Machine();
    const SwapperObjectSettings& Settings() const { return settings; }

    // For authoring tools: they show the solved board, and the starting one again.
    void SetPositionByIndex() { Arrange(&SwapperObject::Index, &SwapperObject::Place); }
    void SetPositionByPlace() { Arrange(&SwapperObject::Place, &SwapperObject::Index); }

    bool EnableUpdate() const override { return isBusy; }
    void UpdateTick(float dt) override;

    void CheckLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) const override;
    void UpdateLevelData(LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;
    void LoadFromLevelData(const LevelSave::LevelData& levelData, const SceneGuid::IGuidRepository& guids) override;

    // For its states and its pieces.
    void OnTap(SwapperObject& piece);
    void OnItemInserted();
    void StartedTransition() override;
    void EndedTransition() override { --transitions; }
    void AnnounceChange();
    void WritePlaceList();
    void PlaySelectSound() const { Play(settings.selectSound); }
    void PlayDeselectSound() const { Play(settings.deselectSound); }
    void PlayMoveSound() const { Play(settings.moveSound); }

private:
    using Number = int (SwapperObject::*)() const;

    void Play(const Engine::Handle<Audio::SoundClipAsset>& sound) const;

    /// Moves each piece to where the piece is whose `other` number equals its `own`.
    void Arrange(Number own, Number other);
    /// In ascending order.
    std::vector<int> Places() const;
    int PositionOf(const SwapperObject* piece) const;
    SwapperObject* PieceAt(int position) const;

    Engine::Handle<Triggers::ITriggerSource> winTrigger;
    Engine::Handle<Triggers::ITriggerSource> abortTrigger;
    /// For a hint's "Skip puzzle": it calls `StandWon`.
    Engine::Handle<Triggers::ITriggerSource> skipTrigger;
    Engine::Handle<Triggers::ITriggerSource> changedTrigger;
    /// Fires at every tap that the puzzle acts on, on a piece that an item has made too; the room can say how to play.
    Engine::Handle<Triggers::ITriggerSource> tappedTrigger;
    Engine::Handle<Variables::MonoListVariableInt> indexByPlaceList;
    WinCondition winCondition = WinCondition::AllInPlace;
    WinCondition manualCondition = WinCondition::AllInPlace;
    int winCount = 0;
    SwapperObjectSettings settings;
    std::vector<Engine::Handle<SwapperObject>> swapperObjects;

    Audio::SoundPlayer* soundPlayer = nullptr;
    SwapperContext context{*this, *this};
    std::optional<SwapperStateMachine> machine;
    int transitions = 0;
    /// Outlasts the transitions when an item wins the puzzle while pieces are still moving.
    bool isBusy = false;
    Triggers::TriggerEventHandler abortHandler{[this](auto&, auto*) { Machine().Abort(); }};
    Triggers::TriggerEventHandler skipHandler{[this](auto&, auto*) { StandWon(); }};
};

}
