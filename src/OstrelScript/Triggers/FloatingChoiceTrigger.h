#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "OstrelScript/Triggers/MonoTrigger.h"

namespace OstrelScript::Triggers {

/// One button of a choice bubble.
struct ChoiceData {
    std::string labelName;
    Engine::LocalizedString term;

    static void Describe(Engine::Type<ChoiceData>& type);
    const std::string& ToString() const { return labelName; }
};

/// Fires when the player picks one of its choices in the bubble.
class FloatingChoiceTrigger final : public MonoTrigger, public ILabelChoice {
public:
    static constexpr int Cancel = -1;

    static void Describe(Engine::Type<FloatingChoiceTrigger>& type);

    using MonoTrigger::Activate;
    /// Takes the label of that choice, or `cancelLabel` for `Cancel`, and fires.
    void Activate(int choiceIndex);

    std::vector<std::string> GetChoices() const override;
    std::string GetChoice() const override { return ChosenLabel; }
    bool UseCancelLabel() const override { return useCancelLabel; }
    std::string GetCancelLabel() const override { return cancelLabel; }

    std::vector<ChoiceData> choices;
    bool useCancelLabel = false;
    std::string cancelLabel = "Start";
    std::string ChosenLabel;
};

}
