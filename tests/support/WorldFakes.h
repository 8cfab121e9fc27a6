/*
 * Replaces the view, the overrides and the shell around a level with objects that record calls
 * instead of acting on them. Most calls become lines of text through CallLog, which a test takes
 * and compares. A few set plain public fields instead, which a test can also set beforehand to
 * steer what the queries answer. Each fake has its own log, so the order of calls between two
 * fakes is not kept.
 */
#pragma once

#include "Engine/Reflection/Enum.h"
#include "OstrelScript/CameraView/CloseupObject.h"
#include "OstrelScript/CameraView/ICameraShaker.h"
#include "OstrelScript/CameraView/IViewStateMachine.h"
#include "OstrelScript/CameraView/InspectItemObject.h"
#include "OstrelScript/IBlackScreenBehaviour.h"
#include "OstrelScript/IGameStateProxy.h"
#include "OstrelScript/IInputBehaviour.h"
#include "OstrelScript/IViewTransitionReporter.h"
#include "OstrelScript/Instructions/View/ViewRequests.h"
#include "OstrelScript/Overrides/IOverridesManager.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Services/IProgressManager.h"
#include "OstrelScript/Services/LevelAsset.h"

#include <fmt/format.h>

// Stand-ins for what the view layer and the shell give a level.
namespace Testing {

/// Notes each call as its name and arguments with spaces between: "ExitAllCloseUps false true TopRight".
class CallLog {
public:
    /// The calls since the last time.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

protected:
    // Each argument is added after a space, so Note("SetView", 2) gives "SetView 2"; without
    // arguments the name stands alone. Arguments must be something fmt can format, which is why
    // callers turn enums and objects into names first.
    template <class... Arguments>
    void Note(std::string call, const Arguments&... arguments) {
        ((call += fmt::format(" {}", arguments)), ...);
        calls.push_back(std::move(call));
    }

private:
    // In the order of the calls, and emptied by TakeCalls, so each check sees only what came after
    // the last one.
    std::vector<std::string> calls;
};

/// Moves nothing.
class FakeView : public CallLog,
                 public OstrelScript::CameraView::IViewStateMachine,
                 public OstrelScript::CameraView::ICameraShaker,
                 public OstrelScript::IInputBehaviour,
                 public ZView::IViewTransitionReporter,
                 public Porvan::Menu::IBlackScreenBehaviour {
public:
    void SetView(int view) override { Note("SetView", view); }
    void RotateLeft() override { Note("RotateLeft"); }
    void RotateRight() override { Note("RotateRight"); }
    // Notes the side as a word, where other flags appear as true or false.
    void RotateNextFrame(bool rotateLeft) override { Note("RotateNextFrame", rotateLeft ? "left" : "right"); }
    void RotationStart() override { Note("RotationStart"); }
    void RotateDiff(float diffAngle) override { Note("RotateDiff", diffAngle); }
    void RotationFinish() override { Note("RotationFinish"); }
    void MoveRoom(const OstrelScript::Instructions::View::RoomMoveData& move) override {
        // The room is dereferenced, so a move without one must not get here.
        Note("MoveRoom", move.Room->Name(), move.duration);
    }
    void CloseUp(OstrelScript::CameraView::CloseupObject& closeup) override { Note("CloseUp", closeup.Name()); }
    void CloseupZoom(OstrelScript::CameraView::CloseupObject& closeup) override { Note("CloseupZoom", closeup.Name()); }
    void ExitCloseUp() override { Note("ExitCloseUp"); }
    void ExitAllCloseUps(bool isInstant, bool toSide, OstrelScript::CameraView::Direction direction) override {
        Note("ExitAllCloseUps", isInstant, toSide, Engine::EnumName(direction));
    }
    void InspectItem(OstrelScript::CameraView::InspectItemObject& item) override { Note("InspectItem", item.Name()); }
    void InspectItemZoom(const OstrelScript::Instructions::View::Item3dZoomData& zoom) override {
        Note("InspectItemZoom", zoom.distance);
    }
    void ExitInspectItem() override { Note("ExitInspectItem"); }
    void ExitInspectItemZoom() override { Note("ExitInspectItemZoom"); }
    void Exit() override { Note("Exit"); }
    void NormalizeView(OstrelScript::CameraView::ViewDirection views, OstrelScript::Room* room) override {
        // A null room is allowed and noted as "-", which keeps the number of words the same.
        Note("NormalizeView", ToString(views), room ? room->Name() : "-");
    }
    /// So that a marker always asks for its move.
    bool IsInReach(const Engine::Transform&, int) const override { return false; }

    void Hit(float amplitude, float damping, float duration) override { Note("Hit", amplitude, damping, duration); }
    void StartShake(float amplitude) override { Note("StartShake", amplitude); }
    void StopShake() override { Note("StopShake"); }

    // This and the two below leave no line in the log; they set `tapsEnabled`, and the last call
    // wins. Calls are not counted, so one enable undoes several disables.
    void SetActiveClickAction(bool isActive) override { tapsEnabled = isActive; }
    void DisableRaycaster() override { tapsEnabled = false; }
    void EnableRaycaster() override { tapsEnabled = true; }

    // Changes only when a test sets the field; no view call starts a transition.
    bool IsTransitioning() const override { return isTransitioning; }
    // Noted under another name than the method's, so tests must look for "BlackScreen".
    void Activate() override { Note("BlackScreen"); }

    bool isTransitioning = false;
    bool tapsEnabled = true;
};

// Keeps no stack: Push and Pop are only noted, so a Pop without a Push passes here and it is for
// the test to compare the log.
class FakeOverrides : public CallLog, public OstrelScript::Overrides::IOverridesManager {
public:
    void Push(const OstrelScript::Overrides::OverridesData& data) override {
        // The order in the log is source, inventory, input, back button.
        Note("Push", Engine::EnumName(data.source), data.inventory, data.input, data.backButton);
    }
    void Pop() override { Note("Pop"); }
    void PushBackButton(bool isInteractable) override { Note("PushBackButton", isInteractable); }
    void PopBackButton() override { Note("PopBackButton"); }
};

/// The game's states, the player's progress and their cards.
class FakeShell : public CallLog,
                  public ZSystem::GameState::IGameStateProxy,
                  public OstrelScript::Services::IProgressManager,
                  public OstrelScript::Instructions::Cards::ICardCollection {
public:
    using Card = OstrelScript::Instructions::Cards::CollectableCard;
    using Level = OstrelScript::Services::LevelAsset;

    void ExitLevel() override { Note("ExitLevel"); }
    // Only noted, as are MarkFinished and FinishLevel: none of them moves `topFinished`, so
    // finishing a level here opens no other.
    void CompleteLevel(const Level& level) override { Note("CompleteLevel", level.levelIndex); }
    void ReloadLevel() override { Note("ReloadLevel"); }

    int TopFinishedLevelIndex() const override { return topFinished; }
    bool HasCompletedTutorial() const override { return completedTutorial; }
    // The level after the last finished one is open too: with `topFinished` at 0, levels 0 and 1
    // are open and 2 is not.
    bool IsLevelOpened(int levelIndex) const override { return levelIndex <= topFinished + 1; }
    void MarkFinished(const Level& level) override { Note("MarkFinished", level.levelIndex); }
    void FinishLevel(const Level& level) override { Note("FinishLevel", level.levelIndex); }
    // Sets the last finished level, so after a call with 3, IsLevelOpened(4) is true as well.
    void OverrideLevelOpened(int levelNumber) override { topFinished = levelNumber; }
    void OpenNext() override { ++topFinished; }
    // The timer is neither kept nor noted.
    void SetLevelTimer(OstrelScript::LevelTimer&) override {}

    bool CheckCollected(const Card& card) const override { return cards.contains(card.cardIndex); }
    // Cards are told apart by index alone, and marking one twice changes nothing. It leaves no
    // line in the log, so tests look at `cards` or ask CheckCollected.
    void MarkCollectCard(const Card& card) override { cards.insert(card.cardIndex); }
    void CheckMarkedAchievements() override { Note("CheckMarkedAchievements"); }

    int topFinished = 0;
    bool completedTutorial = false;
    std::set<int> cards;
};

}
