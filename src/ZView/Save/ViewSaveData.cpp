/*
 * Gives each save record a text form for messages and a description of its fields for reflection.
 * The records nest: a ViewSaveData holds one room and a list of close-ups, and a TriggersSaveData
 * holds a list of triggers, so the outer texts are built from the inner ones. Some labels in the
 * texts differ from the described field names, so a printed record is no guide to the names in the
 * data.
 */
#include "ZView/Save/ViewSaveData.h"

#include "Engine/Reflection/Enum.h"
#include "Engine/Reflection/Type.h"
#include "ZView/World/Texts.h"

namespace ZView {

std::string BaseViewSaveData::ToString() const {
    return fmt::format(
        "BaseViewSaveData:: aroundView: {}, baseView: {}, level: {}, placement: {}, hasCurrent: {}, id: {}",
        ToText(aroundView), ToText(baseView), ToText(level), ToText(placement), ToText(hasCurrent), id);
}

// ReadStack starts from `id` and `hasCurrent`, so the two matter to loading as much as the view's
// own components do.
void BaseViewSaveData::Describe(Engine::Type<BaseViewSaveData>& type) {
    type.Field("aroundView", &BaseViewSaveData::aroundView)
        .Field("baseView", &BaseViewSaveData::baseView)
        .Field("level", &BaseViewSaveData::level)
        .Field("placement", &BaseViewSaveData::placement)
        .Field("hasCurrent", &BaseViewSaveData::hasCurrent)
        .Field("id", &BaseViewSaveData::id);
}

std::string LevelSaveData::ToString() const {
    return fmt::format("LevelSaveData:: guid: {}, closeupLevel: {}", ToText(guid), Engine::EnumName(closeupLevel));
}

void LevelSaveData::Describe(Engine::Type<LevelSaveData>& type) {
    type.Field("guid", &LevelSaveData::guid).Field("closeupLevel", &LevelSaveData::closeupLevel);
}

// Prints `levelSaveData` under the label `level`.
std::string CloseupsViewSaveData::ToString() const {
    return fmt::format(
        "CloseupsViewSaveData:: closeupsView: {}, parentId: {}, level: {}, placement: {}, hasCurrent: {}, id: {}",
        ToText(closeupsView), parentId, ToText(levelSaveData), ToText(placement), ToText(hasCurrent), id);
}

// `parentId` must equal the `id` of the room or of another close-up in the same record; ReadStack
// rebuilds the order from these two alone.
void CloseupsViewSaveData::Describe(Engine::Type<CloseupsViewSaveData>& type) {
    type.Field("closeupsView", &CloseupsViewSaveData::closeupsView)
        .Field("parentId", &CloseupsViewSaveData::parentId)
        .Field("levelSaveData", &CloseupsViewSaveData::levelSaveData)
        .Field("placement", &CloseupsViewSaveData::placement)
        .Field("hasCurrent", &CloseupsViewSaveData::hasCurrent)
        .Field("id", &CloseupsViewSaveData::id);
}

// A save made in the room itself has no close-ups and ends in "closeupsViews: NONE".
std::string ViewSaveData::ToString() const {
    return fmt::format("ViewSaveData:: baseView: {}, closeupsViews: {}", ToText(baseView),
                       closeupsViews.empty() ? "NONE" : JoinTexts(closeupsViews));
}

void ViewSaveData::Describe(Engine::Type<ViewSaveData>& type) {
    type.Field("baseView", &ViewSaveData::baseView).Field("closeupsViews", &ViewSaveData::closeupsViews);
}

// The label `id` stands for the GUID here, not for an entity id as in the view records.
std::string TriggerSaveData::ToString() const {
    return fmt::format("TriggerSaveData:: id: {}, isEnabled: {}", ToText(guid), ToText(isEnabled));
}

void TriggerSaveData::Describe(Engine::Type<TriggerSaveData>& type) {
    type.Field("guid", &TriggerSaveData::guid).Field("isEnabled", &TriggerSaveData::isEnabled);
}

std::string TriggersSaveData::ToString() const {
    return fmt::format("TriggersSaveData::  triggerList: {}", triggers.empty() ? "NONE" : JoinTexts(triggers));
}

// Described as `triggers`, though the text above says `triggerList`.
void TriggersSaveData::Describe(Engine::Type<TriggersSaveData>& type) {
    type.Field("triggers", &TriggersSaveData::triggers);
}

}
