/*
 * Runs a puzzle whose pieces are rearranged until their indexes suit their places. PreInit gathers
 * and checks the pieces and builds the puzzle's state machine; taps, ticks, saving and loading
 * need it to have run. Taps and finished insertions pass through here to that machine, while each
 * piece animates itself with its own. `Index` says which piece it is and `Place` where it stands,
 * and no two pieces share a place. Selections are saved as positions in `swapperObjects`, so the
 * order of that list has to match between saving and loading.
 */
#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/Audio/SoundPlayer.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/Puzzle/Swapper/SwapperMachine/SwapperStates.h"
#include "OstrelScript/Triggers/BasicTriggers.h"

namespace OstrelScript::Puzzle::Swapper {

using LevelSave::LevelData;
using SceneGuid::IGuidRepository;

void SwapperSaveData::Describe(Engine::Type<SwapperSaveData>& type) {
    // The two selections are positions in `swapperObjects`, or -1 for none.
    type.Field("objectData", &SwapperSaveData::objectData)
        .Field("swapperState", &SwapperSaveData::swapperState)
        .Field("selectedFirst", &SwapperSaveData::selectedFirst)
        .Field("selectedSecond", &SwapperSaveData::selectedSecond);
}

void SwapperBehaviour::Describe(Engine::Type<SwapperBehaviour>& type) {
    type.Field("winTrigger", &SwapperBehaviour::winTrigger)
        .Field("abortTrigger", &SwapperBehaviour::abortTrigger)
        .Field("skipTrigger", &SwapperBehaviour::skipTrigger)
        .Field("changedTrigger", &SwapperBehaviour::changedTrigger)
        .Field("tappedTrigger", &SwapperBehaviour::tappedTrigger)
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
    // A list filled in by hand is kept as it is; only an empty one is filled from the children,
    // inactive ones included.
    if (swapperObjects.empty()) {
        for (SwapperObject* piece : Owner().GetComponentsInChildren<SwapperObject>(Engine::Inactive::Include))
            swapperObjects.emplace_back(piece);
    }
    for (int position = 0; const auto& piece : swapperObjects)
        piece->Setup(*this, position++);
    // Finds duplicates because Places is sorted: 2, 0, 2 becomes 0, 2, 2, and the equal values are
    // neighbours.
    if (const std::vector<int> places = Places(); std::ranges::adjacent_find(places) != places.end())
        throw Engine::Error("two pieces stand on one place");

    // A manual check can do without a trigger; otherwise one on the same object is used.
    if (!winTrigger && winCondition != WinCondition::ManualCheck)
        winTrigger = Owner().RequireComponent<Triggers::ManualTrigger>();
    // Has to wait until the list is filled and the win trigger is settled, as it is given both.
    machine.emplace(MakeSwapperStates(context, winTrigger), swapperObjects, winCondition, winCount, manualCondition);
    if (abortTrigger)
        abortTrigger->Register(abortHandler);
    if (skipTrigger)
        skipTrigger->Register(skipHandler);
    WritePlaceList();
}

SwapperStateMachine& SwapperBehaviour::Machine() {
    if (!machine)
        throw Engine::Error("{}: the puzzle has not been set up", DebugName());
    return *machine;
}

void SwapperBehaviour::StandWon() {
    SwapperStateMachine& puzzle = Machine();
    if (puzzle.State() == SwapperState::Win)
        return;

    // All places are noted before a piece is moved, since StandAt changes them. A piece on its way
    // counts where it will end.
    std::map<int, Engine::Vector3> spots;
    for (const auto& piece : swapperObjects)
        spots.emplace(piece->Place(), piece->ObjectStateMachine().RestingPosition());
    std::vector<SwapperObject*> homeless;
    for (const auto& piece : swapperObjects) {
        // A piece belongs on the place that equals its index. With places 0, 1, 2 and indexes 2,
        // 0, 7, the first goes to 2, the second to 0, and the third is left over and gets 1.
        // Erasing the spot also sends the second of two equal indexes to the leftovers.
        if (const auto home = spots.find(piece->Index()); home != spots.end()) {
            piece->ObjectStateMachine().StandAt(home->second, home->first);
            spots.erase(home);
        } else {
            homeless.push_back(piece.Get());
        }
    }
    // As many places as pieces, since no two share one.
    for (SwapperObject* piece : homeless) {
        piece->ObjectStateMachine().StandAt(spots.begin()->second, spots.begin()->first);
        spots.erase(spots.begin());
    }

    context.savedTaps.clear();
    WritePlaceList();
    // Leaving a lift or a swap ends the transition that it reported.
    puzzle.ChangeState(SwapperState::Idle);
    // Asked again because going to Idle may already have led to the win, which must not be entered
    // twice.
    if (puzzle.State() != SwapperState::Win && winCondition != WinCondition::ManualCheck)
        puzzle.ChangeState(SwapperState::Win);
}

bool SwapperBehaviour::IsInPlace(const Variables::MonoListVariableInt& places) const {
    for (const auto& piece : swapperObjects) {
        // The list is read by place and gives the index wanted there. The first mismatch decides,
        // and without pieces the answer is true.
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
    // The pieces go first, so the puzzle sees an arrival in the frame in which it happens.
    for (const auto& piece : swapperObjects)
        piece->ObjectStateMachine().Update(dt);
    Machine().Update();
    if (transitions == 0 && std::ranges::all_of(swapperObjects, [](const auto& piece) { return piece->IsAtRest(); })) {
        isBusy = false;
        OnEndTransition.Raise(*this);
    }
}

void SwapperBehaviour::StartedTransition() {
    // Overlapping movements are counted, but only the first raises the event: two pieces starting
    // together make the count 2 and raise it once.
    ++transitions;
    if (!std::exchange(isBusy, true))
        OnStartTransition.Raise(*this);
}

void SwapperBehaviour::OnTap(SwapperObject& piece) {
    // The machine is asked first, so a tap takes effect even when there is no trigger to fire.
    if (Machine().OnTap(piece) && tappedTrigger)
        tappedTrigger->Activate(nullptr);
}

void SwapperBehaviour::OnItemInserted() {
    // The insertion may have changed the index of the piece, so the list is brought up to date
    // before the puzzle reacts.
    WritePlaceList();
    Machine().OnItemInserted();
}

void SwapperBehaviour::AnnounceChange() {
    if (changedTrigger)
        changedTrigger->Activate(nullptr);
}

void SwapperBehaviour::WritePlaceList() {
    if (!indexByPlaceList)
        return;
    // Only ever lengthens the list. Pieces with indexes 2, 0, 1 on places 0, 1, 2 give 2, 0, 1.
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
    // Copies the positions before any piece moves, or a later piece could be sent to a spot that
    // has just changed. With Index as `own` and Place as `other`, the piece of index 2 goes to
    // where the piece on place 2 stood. Without a match it stays, and its place number is not
    // touched.
    std::map<int, Engine::Vector3> positions;
    for (const auto& piece : swapperObjects)
        positions.try_emplace(std::invoke(other, *piece), piece->Position());
    for (const auto& piece : swapperObjects) {
        if (const auto found = positions.find(std::invoke(own, *piece)); found != positions.end())
            piece->SetPosition(found->second);
    }
}

std::vector<int> SwapperBehaviour::Places() const {
    std::vector<int> places;
    for (const auto& piece : swapperObjects)
        places.push_back(piece->Place());
    // PreInit needs the order to find duplicates.
    std::ranges::sort(places);
    return places;
}

int SwapperBehaviour::PositionOf(const SwapperObject* piece) const {
    const auto found = std::ranges::find(swapperObjects, piece, &Engine::Handle<SwapperObject>::Get);
    // Null gives -1, which PieceAt turns back into null.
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
    // Swaps only permute the places, so 2, 0, 1 fits a puzzle of 0, 1, 2 while 0, 0, 1 does not.
    // This also proves that there are as many records as pieces, on which the indexing below
    // relies.
    if (!std::ranges::is_permutation(places, Places()))
        throw Engine::Error("{}: the saved places are not those of the puzzle", DebugName());
    for (std::size_t i = 0; i < swapperObjects.size(); ++i)
        swapperObjects[i]->CheckState(saved->objectData[i]);

    const SwapperState state = saved->swapperState;
    if (state != SwapperState::Idle && state != SwapperState::SelectedFirst && state != SwapperState::Win)
        throw Engine::Error("{}: the saved puzzle is not at rest", DebugName());
    const bool hasFirst = PieceAt(saved->selectedFirst) != nullptr;
    const bool hasSecond = PieceAt(saved->selectedSecond) != nullptr;
    // `hasFirst` guards the index, as -1 would become a huge number.
    const bool isLifted = hasFirst && saved->objectData[static_cast<std::size_t>(saved->selectedFirst)].state ==
                                          SwapperObjectState::SelectedState;
    // A puzzle with its first piece selected needs that piece fully lifted, and a second selection
    // is accepted only once it is won.
    if ((state == SwapperState::SelectedFirst && !isLifted) || (state != SwapperState::Win && hasSecond))
        throw Engine::Error("{}: the saved selection does not fit the saved state", DebugName());
}

void SwapperBehaviour::UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) {
    SwapperSaveData record{
        {}, Machine().State(), PositionOf(context.selectedFirst.Get()), PositionOf(context.selectedSecond.Get())};
    // Records follow the order of `swapperObjects`, by which loading hands them back.
    for (const auto& piece : swapperObjects)
        record.objectData.push_back(piece->GetState());
    levelData.SetByGuid(guids, *this, std::move(record));
}

void SwapperBehaviour::LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) {
    const auto* saved = levelData.FindByGuid<SwapperSaveData>(guids, *this);
    if (!saved)
        return;
    // Relies on CheckLevelData for the number of records and the selections.
    Machine().Restore(saved->swapperState);
    context.selectedFirst = PieceAt(saved->selectedFirst);
    context.selectedSecond = PieceAt(saved->selectedSecond);
    for (std::size_t i = 0; i < swapperObjects.size(); ++i)
        swapperObjects[i]->SetState(saved->objectData[i]);
    // Comes last, because it reads the places and indexes that the pieces have just got back.
    WritePlaceList();
}

}
