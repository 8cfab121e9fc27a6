/*
 * Keeps a table that ties field names to marker types, so that a tool can ask whether a field
 * carries a given marker. The markers are empty types, told apart by their type ids. The table is
 * built on the first request and searched from the front for each question.
 */
#include "OstrelScript/ZScript/FieldMarkers.h"

#include "Engine/Reflection/Type.h"

namespace OstrelScript::ZScript {

namespace {

template <class Marker>
MarkedField Mark(std::string_view field) {
    // Keeps only a view of the name, so the text must live as long as the table, as string
    // literals do.
    return {field, Engine::TypeId::Of<Marker>()};
}

}

std::span<const MarkedField> MarkedFields() {
    // Static, because the returned span points into it. The array takes its length from the list,
    // so adding an entry changes no count.
    static const std::array marked{
        Mark<LabelDropdownAttribute>("GotoLabel.LabelName"),
        Mark<LabelDropdownAttribute>("JumpIf.LabelName"),
        Mark<LabelDropdownAttribute>("JumpSwitchInt.LabelNames"),
        Mark<LabelDropdownAttribute>("TriggerLabelTuple.Label"),
        Mark<LabelDropdownAttribute>("WaitTriggerSwitchRandom.labelList"),
        Mark<LabelDropdownAttribute>("ItemLabelTuple.Label"),
        Mark<LabelDropdownAttribute>("WaitForItem.NoItemLabel"),
        Mark<LabelDropdownAttribute>("WaitForItem.OtherItemLabel"),
        Mark<LabelDropdownAttribute>("GraphTryPath.success"),
        Mark<LabelDropdownAttribute>("GraphTryPath.fail"),
        Mark<StringOptionsDropdownAttribute>("SetAmbientPreset.preset"),
        Mark<TaskDropdownAttribute>("TaskShow.taskName"),
        Mark<TaskDropdownAttribute>("TaskHide.taskName"),
        Mark<TaskDropdownAttribute>("TaskComplete.taskName"),
        Mark<TaskDropdownAttribute>("TaskIncCounter.taskName"),
        Mark<HintBoolDropdownAttribute>("SetHintBool.variableName"),
        Mark<HintIntDropdownAttribute>("SetHintInt.variableName"),
        Mark<HintIntDropdownAttribute>("AddHintInt.variableName"),
        Mark<StateDropdownAttribute>("SetState.State"),
        Mark<StateDropdownAttribute>("StateCondition.State"),
        Mark<PlaySoundButtonAttribute>("SoundPlay.soundAsset"),
        Mark<LabelSubScriptButtonAttribute>("Label.LabelName"),
        Mark<IfAddButtonAttribute>("If.NothingHere"),
        Mark<FloatingChoiceLabelsAttribute>("WaitForFloatingChoice.FloatingChoiceTrigger"),
        Mark<LabelChoiceAttribute>("WaitForChoice.LabelChoice"),
        Mark<ItemTriggerLabelsAttribute>("WaitForItemTrigger.ItemTrigger"),
    };
    return marked;
}

bool HasMarker(const Engine::FieldInfo& field, Engine::TypeId marker) {
    // Name and marker must match in the same entry: `JumpIf.LabelName` has
    // `LabelDropdownAttribute` but not `TaskDropdownAttribute`. A field may have several entries,
    // and a field whose name is not in the table simply finds no match.
    return std::ranges::any_of(MarkedFields(), [&](const MarkedField& marked) {
        return marked.marker == marker && marked.field == field.fullName;
    });
}

}
