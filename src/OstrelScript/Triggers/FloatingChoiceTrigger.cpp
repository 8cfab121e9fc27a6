/*
 * Turns the picked position into a label, keeps it and fires.
 */
#include "OstrelScript/Triggers/FloatingChoiceTrigger.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"

namespace OstrelScript::Triggers {

void ChoiceData::Describe(Engine::Type<ChoiceData>& type) {
    type.Field("labelName", &ChoiceData::labelName).Field("term", &ChoiceData::term);
}

void FloatingChoiceTrigger::Describe(Engine::Type<FloatingChoiceTrigger>& type) {
    type.Field("choices", &FloatingChoiceTrigger::choices)
        .Field("useCancelLabel", &FloatingChoiceTrigger::useCancelLabel)
        .Field("cancelLabel", &FloatingChoiceTrigger::cancelLabel)
        .Field("ChosenLabel", &FloatingChoiceTrigger::ChosenLabel);
}

void FloatingChoiceTrigger::Activate(int choiceIndex) {
    // `Cancel` is handled first because -1 is no position in `choices`. The label is stored before
    // the firing, so handlers can read it through `GetChoice`.
    ChosenLabel = choiceIndex == Cancel ? cancelLabel : Engine::At(choices, choiceIndex, DebugName()).labelName;
    Activate(nullptr);
}

// The order is that of `choices`, so a label's position is the index `Activate` takes. The cancel
// label is not included.
std::vector<std::string> FloatingChoiceTrigger::GetChoices() const {
    std::vector<std::string> labels;
    for (const ChoiceData& choice : choices)
        labels.push_back(choice.labelName);
    return labels;
}

}
