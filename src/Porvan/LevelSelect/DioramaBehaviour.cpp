/*
 * Builds room models on demand and switches their parts to match each room's progress. Construct
 * works out one state per room and leaves the model slots empty; CheckInstantiate fills a slot on
 * first use, and the calls that touch a model go through it. SetIndex then applies the stored
 * state and makes the model visible. Hiding, turning, lighting and animating a room act on the
 * same cached model without changing its stored state.
 */
#include "Porvan/LevelSelect/DioramaBehaviour.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Services/IProgressManager.h"
#include "OstrelScript/Services/LevelAsset.h"
#include "Porvan/Installers/OstrelDioramaInstaller.h"
#include "Porvan/LevelSelect/PlayButtonManager.h"

namespace Porvan::Menu {

using namespace Engine;

namespace {

void SetLight(const DioramaData& data, bool isOn) {
    data.lightOn->SetActive(isOn);
    data.lightOff->SetActive(!isOn);
}

void ShowStage(const DioramaData& data, const Handle<SceneObject>& shown) {
    // Pointers let the loop test the original handles without copying them. A missing stage is
    // skipped, and if the requested one is missing, the others are still hidden.
    for (const Handle<SceneObject>* stage : {&data.before, &data.anim, &data.after}) {
        if (*stage)
            (*stage)->SetActive(*stage == shown);
    }
}

}

void DioramaData::Describe(Type<DioramaData>& type) {
    type.Field("diorama", &DioramaData::diorama)
        .Field("lightOn", &DioramaData::lightOn)
        .Field("lightOff", &DioramaData::lightOff)
        .Field("lockObj", &DioramaData::lockObj)
        .Field("before", &DioramaData::before)
        .Field("anim", &DioramaData::anim)
        .Field("after", &DioramaData::after)
        .Field("levelAsset", &DioramaData::levelAsset);
}

void DioramaDataBehaviour::Describe(Type<DioramaDataBehaviour>& type) {
    type.Field("dioramaData", &DioramaDataBehaviour::dioramaData);
}

void DioramaBehaviour::Describe(Type<DioramaBehaviour>& type) {
    type.Field("dioramaTemplates", &DioramaBehaviour::dioramaTemplates)
        .Field("playButtonManager", &DioramaBehaviour::playButtonManager);
}

void DioramaBehaviour::Construct(const OstrelScript::Services::IProgressManager& progress,
                                 const OstrelScript::DioramaFactory& factory) {
    // At least one room is needed because code that clamps an index to Count() - 1 would otherwise
    // get an upper bound below zero. The other limit ensures that each room has a template entry.
    if (Count() < 1 || Count() > std::ssize(dioramaTemplates))
        throw Error("lastLevelIndex is {}, and there are {} dioramaTemplates", Count(), dioramaTemplates.size());
    dioramaFactory = &factory;
    dioramaDataBehaviours.resize(static_cast<std::size_t>(Count()));
    for (int room = 0; room < Count(); ++room) {
        // The top finished level is 0 also before the tutorial has been finished.
        const bool isFinished =
            room <= progress.TopFinishedLevelIndex() && (room > 0 || progress.HasCompletedTutorial());
        // Finished takes precedence over opened. If the top finished index is 2 and room 3 is
        // opened, rooms 0 to 2 become Open, given a completed tutorial, and room 3 becomes Next.
        dioramaStateList.push_back(isFinished                     ? DioramaState::Open
                                   : progress.IsLevelOpened(room) ? DioramaState::Next
                                                                  : DioramaState::Closed);
    }
}

int DioramaBehaviour::Count() const {
    return playButtonManager->lastLevelIndex;
}

bool DioramaBehaviour::IsFinalLevel(int levelIndex) const {
    return levelIndex == playButtonManager->finalLevelIndex;
}

int DioramaBehaviour::FindIndex(const LevelAsset& levelAsset) {
    // Asking a room for its level builds its model, so begin where the level is most likely to be.
    const int likely = std::clamp(levelAsset.levelIndex, 0, Count() - 1);
    for (int step = 0; step < Count(); ++step) {
        // The search wraps around and stops at the first match, so later models are not built.
        // With five rooms and a likely index of 3, the order is 3, 4, 0, 1, 2. Levels are matched
        // by address, not by their contents.
        if (const int room = (likely + step) % Count(); &GetLevelAsset(room) == &levelAsset)
            return room;
    }
    throw Error(R"(the level "{}" has no room in dioramaTemplates)", levelAsset.sceneName);
}

const DioramaData& DioramaBehaviour::CheckInstantiate(int index) {
    // A reference to the slot, so that the assignment below caches the model for later calls.
    Handle<DioramaDataBehaviour>& model = At(dioramaDataBehaviours, index, "room");
    if (!model) {
        const Template& source = *At(dioramaTemplates, index, "dioramaTemplates");
        model = dioramaFactory->Create(source, GetTransform()).RequireComponent<DioramaDataBehaviour>();
        // A model may be built just to read its level or to turn it, and that must not put it on
        // show.
        model->dioramaData.diorama->SetActive(false);
    }
    return model->dioramaData;
}

void DioramaBehaviour::SetIndex(int index) {
    SetToState(CheckInstantiate(index), At(dioramaStateList, index, "room"));
}

void DioramaBehaviour::SetToState(const DioramaData& data, DioramaState state) {
    SetLight(data, state != DioramaState::Closed);
    data.lockObj->SetActive(state == DioramaState::Closed);
    // Next and Closed both show the unsolved room; the light and the lock tell them apart.
    ShowStage(data, state == DioramaState::Open ? data.after : data.before);
    // Activated last, once the parts match the state.
    data.diorama->SetActive(true);
}

void DioramaBehaviour::SetAnimState(int index) {
    const DioramaData& data = CheckInstantiate(index);
    // Light, lock and the visibility of the whole model stay as they are.
    ShowStage(data, data.anim);
}

void DioramaBehaviour::SetRotation(int index, const Quaternion& rotation) {
    CheckInstantiate(index).diorama->GetTransform().SetLocalRotation(rotation);
}

void DioramaBehaviour::SwitchLightOn(int index) {
    SetLight(CheckInstantiate(index), true);
}

void DioramaBehaviour::OverrideState(int index, DioramaState state) {
    // This changes the record alone. A model on show keeps its look until SetIndex is called for
    // it again.
    At(dioramaStateList, index, "room") = state;
}

}
