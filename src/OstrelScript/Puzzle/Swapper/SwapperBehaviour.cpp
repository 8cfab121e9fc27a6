#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/Audio/SoundPlayer.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Triggers/BasicTriggers.h"
#include "OstrelScript/Triggers/FramesToAnswer.h"

namespace OstrelScript::Puzzle::Swapper {

using LevelSave::LevelData;
using SceneGuid::IGuidRepository;

void SwapperSaveData::Describe(Engine::Type<SwapperSaveData>& type) {
    type.Field("objectData", &SwapperSaveData::objectData)
        .Field("swapperState", &SwapperSaveData::swapperState)
        .Field("selectedFirst", &SwapperSaveData::selectedFirst)
        .Field("selectedSecond", &SwapperSaveData::selectedSecond);
}

void SwapperBehaviour::Describe(Engine::Type<SwapperBehaviour>& type) {
    type.Field("winTrigger", &SwapperBehaviour::winTrigger)
        .Field("abortTrigger", &SwapperBehaviour::abortTrigger)
        .Field("changedTrigger", &SwapperBehaviour::changedTrigger)
        .Field("indexByPlaceList", &SwapperBehaviour::indexByPlaceList)
        .Field("winCondition", &SwapperBehaviour::winCondition)
        .Field("manualCondition", &SwapperBehaviour::manualCondition)
        .Field("winCount", &SwapperBehaviour::winCount)
        .Field("settings", &SwapperBehaviour::settings)
        .Field("swapperObjects", &SwapperBehaviour::swapperObjects);
}

void SwapperBehaviour::Construct(Services::InitService& initService, Services::UpdateService& updateService,
                                 Audio::SoundPlayer& sounds) {
    soundPlayer = &sounds;
    updateService.Register(*this);
    initService.Register(*this);
}

void SwapperBehaviour::PreInit() {
    if (settings.selectSpeed <= 0 || settings.moveSpeed <= 0)
        throw Engine::Error("selectSpeed and moveSpeed must be above 0, or a piece never arrives");
    if (swapperObjects.empty()) {
        for (SwapperObject* piece : Owner().GetComponentsInChildren<SwapperObject>(Engine::Inactive::Include))
            swapperObjects.emplace_back(piece);
    }
    for (int position = 0; const auto& piece : swapperObjects)
        piece->Setup(*this, position++);
    if (const std::vector<int> places = Places(); std::ranges::adjacent_find(places) != places.end())
        throw Engine::Error("two pieces stand on one place");

    if (!winTrigger && winCondition != WinCondition::ManualCheck)
        winTrigger = Owner().RequireComponent<Triggers::ManualTrigger>();
    if (abortTrigger)
        abortTrigger->Register(abortHandler);
    WritePlaceList();
}

bool SwapperBehaviour::IsWin(WinCondition condition) const {
    const auto countPieces = [&](auto holds) {
        return std::ranges::count_if(swapperObjects,
                                     [&](const auto& piece) { return !piece->IsPlaceHolder() && holds(*piece); });
    };
    const auto isAtHome = [](const SwapperObject& piece) { return piece.Place() == piece.Index(); };
    const auto isOnAHome = [&](const SwapperObject& piece) {
        return countPieces([&](const SwapperObject& other) { return other.Index() == piece.Place(); }) > 0;
    };

    switch (condition) {
    case WinCondition::AllInPlace:
        return countPieces(isAtHome) == std::ssize(swapperObjects);
    case WinCondition::InPlaceWithCount:
        return countPieces(isAtHome) == winCount;
    case WinCondition::InOutWithCount:
        return countPieces(isOnAHome) == winCount;
    case WinCondition::ManualCheck:
        break;
    }
    return false;
}

bool SwapperBehaviour::IsInPlace(const Variables::MonoListVariableInt& places) const {
    for (const auto& piece : swapperObjects) {
        if (const int wanted = places.GetValue(piece->Place()); wanted != piece->Index()) {
            Engine::Log::Info("SwapperObject NOT IN PLACE index({}) != win_place({}), current_place: {}, ",
                              piece->Index(), wanted, piece->Place());
            return false;
        }
    }
    return true;
}

bool SwapperBehaviour::IsObjectInPlace(int objectIndex, int placeIndex) const {
    return std::ranges::any_of(swapperObjects, [&](const auto& piece) {
        return piece->Index() == objectIndex && piece->Place() == placeIndex;
    });
}

void SwapperBehaviour::UpdateTick(float dt) {
    if (machine.IsAtRest() &&
        std::ranges::all_of(swapperObjects, [](const auto& piece) { return piece->IsAtRest(); })) {
        if (++framesAtRest >= Triggers::FramesToAnswer) {
            isBusy = false;
            OnEndTransition.Raise(*this);
        }
        return;
    }
    for (const auto& piece : swapperObjects)
        piece->Update(dt);
    machine.Update();
}

void SwapperBehaviour::StartedTransition() {
    framesAtRest = 0;
    if (!std::exchange(isBusy, true))
        OnStartTransition.Raise(*this);
}

void SwapperBehaviour::OnItemInserted() {
    WritePlaceList();
    if (machine.State() != SwapperState::Win && IsWin())
        machine.ChangeState(SwapperState::Win);
}

void SwapperBehaviour::AnnounceChange() {
    if (changedTrigger)
        changedTrigger->Activate(nullptr);
}

void SwapperBehaviour::AnnounceWin() {
    winTrigger->Activate(nullptr);
}

void SwapperBehaviour::WritePlaceList() {
    if (!indexByPlaceList)
        return;
    while (indexByPlaceList->Length() < std::ssize(swapperObjects))
        indexByPlaceList->Push(-1);
    for (const auto& piece : swapperObjects)
        indexByPlaceList->SetValue(piece->Place(), piece->Index());
}

void SwapperBehaviour::Play(const Engine::Handle<Audio::SoundClipAsset>& sound) const {
    if (sound)
        soundPlayer->PlaySound(*sound);
}

void SwapperBehaviour::Arrange(Number own, Number other) {
    std::map<int, Engine::Vector3> positions;
    for (const auto& piece : swapperObjects)
        positions.try_emplace(std::invoke(other, *piece), piece->Position());
    for (const auto& piece : swapperObjects) {
        if (const auto found = positions.find(std::invoke(own, *piece)); found != positions.end())
            piece->GetTransform().SetLocalPosition(found->second);
    }
}

std::vector<int> SwapperBehaviour::Places() const {
    std::vector<int> places;
    for (const auto& piece : swapperObjects)
        places.push_back(piece->Place());
    std::ranges::sort(places);
    return places;
}

int SwapperBehaviour::PositionOf(const SwapperObject* piece) const {
    const auto found = std::ranges::find(swapperObjects, piece, &Engine::Handle<SwapperObject>::Get);
    return piece && found != swapperObjects.end() ? static_cast<int>(found - swapperObjects.begin()) : -1;
}

SwapperObject* SwapperBehaviour::PieceAt(int position) const {
    return position == -1 ? nullptr : Engine::At(swapperObjects, position, "the saved selection").Get();
}

void SwapperBehaviour::CheckLevelData(const LevelData& levelData, const IGuidRepository& guids) const {
    const auto* saved = levelData.FindByGuid<SwapperSaveData>(guids, *this);
    if (!saved)
        return;

    std::vector<int> places;
    for (const SwapperObjectData& record : saved->objectData)
        places.push_back(record.place);
    if (!std::ranges::is_permutation(places, Places()))
        throw Engine::Error("{}: the saved places are not those of the puzzle", DebugName());
    for (std::size_t i = 0; i < swapperObjects.size(); ++i)
        swapperObjects[i]->CheckState(saved->objectData[i]);

    if (!SwapperStateMachine::IsResting(saved->swapperState))
        throw Engine::Error("{}: the saved puzzle is not at rest", DebugName());
    const bool hasFirst = PieceAt(saved->selectedFirst) != nullptr;
    const bool hasSecond = PieceAt(saved->selectedSecond) != nullptr;
    const bool isLifted = hasFirst && saved->objectData[static_cast<std::size_t>(saved->selectedFirst)].state ==
                                          SwapperObjectState::SelectedState;
    if ((saved->swapperState == SwapperState::SelectedFirst && !isLifted) ||
        (saved->swapperState != SwapperState::Win && hasSecond))
        throw Engine::Error("{}: the saved selection does not fit the saved state", DebugName());
}

void SwapperBehaviour::UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) {
    SwapperSaveData record{{}, machine.State(), PositionOf(machine.First()), PositionOf(machine.Second())};
    for (const auto& piece : swapperObjects)
        record.objectData.push_back(piece->GetState());
    levelData.SetByGuid(guids, *this, std::move(record));
}

void SwapperBehaviour::LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) {
    const auto* saved = levelData.FindByGuid<SwapperSaveData>(guids, *this);
    if (!saved)
        return;
    machine.Restore(saved->swapperState, PieceAt(saved->selectedFirst), PieceAt(saved->selectedSecond));
    for (std::size_t i = 0; i < swapperObjects.size(); ++i)
        swapperObjects[i]->SetState(saved->objectData[i]);
    WritePlaceList();
}

}
