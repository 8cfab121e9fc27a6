#pragma once

#include "OstrelScript/Hints/HintContent.h"
#include "OstrelScript/Hints/IHintView.h"
#include "OstrelScript/LevelSave/ILevelSave.h"

namespace OstrelScript::PlayRecorder {
class IPlayRecorder;
}

namespace OstrelScript::Services {
class AchievementService;
}

namespace Porvan::Ads {
class IAdmobProvider;
}

namespace Porvan::Energy {
class IEnergyManager;
}

namespace Porvan::Hints {

struct Hint;

/// Follows the current hint and shows it. Showing a hint opens its group: the group's other hints are then free, and
/// start their locators by themselves. The opened group is saved with the level, since the player paid for it.
class HintViewController final : public Engine::Component,
                                 public IHintViewController,
                                 public OstrelScript::LevelSave::ILevelSaveAmbush,
                                 public OstrelScript::LevelSave::IAfterLoad {
public:
    using LevelData = OstrelScript::LevelSave::LevelData;
    using IGuidRepository = OstrelScript::SceneGuid::IGuidRepository;

    void Construct(Energy::IEnergyManager& energy, HintContentBehaviour& contents, HintsBehaviour& graph,
                   Menu::HintViewPanel& panel, OstrelScript::Inventory::IInventorySubset& inventory,
                   ScreenLocatorBehaviour& screenLocator, MultiLocatorBehaviour& multiLocator,
                   OstrelScript::CameraView::IViewStateMachine& view,
                   OstrelScript::Services::AchievementService& achievements, Menu::IBlackScreenBehaviour& blackScreen,
                   Ads::IAdmobProvider& ads, OstrelScript::PlayRecorder::IPlayRecorder& recorder,
                   IGuidRepository& guids);

    /// Past the end of the chain it shows the last hint again; when none was ever current, nothing.
    void ShowCurrentHint() override;
    /// The caller checks that the player can afford it. Without a current hint nothing is charged.
    void BuyWithCoinsAndShowHint();
    /// The shell shows the hint once the ad has paid out.
    void WatchAdsAndShowHint();

    bool IsHintGroupOpened() const;
    bool IsHintGroupOpened(const Hint* hint) const;

    /// Looks for the current hint again.
    void OnVariableChanged();
    void InvokeOnHintChanged() { OnVariableChanged(); }

    void ShowHint(const std::string& guid, bool nextInGroup);
    /// Those of the hint shown last.
    void ShowLocators(bool nextInGroup) { ActivateLocators(locators, nextInGroup); }
    /// By value: locating closes the item display, which may move the chain on.
    void ActivateLocators(HintLocators hintContents, bool nextInGroup);
    Engine::Routine ShowNextWithDelay(std::string guid);

    const HintContext& Context() const { return context.value(); }

    /// Saves a hint of the opened group, by its GUID, which outlasts the numbering of groups.
    void UpdateLevelData(LevelData& levelData, const IGuidRepository& guids) override;
    /// Without an entry, as in saves from before it was kept, no group is opened.
    void LoadFromLevelData(const LevelData& levelData, const IGuidRepository& guids) override;
    /// Opens the saved group once the variables are back, so that restoring them shows nothing by itself.
    void AfterLoad() override;

    /// With the hint's GUID.
    Engine::Event<const std::string&> OnCurrentHintChanged;
    /// With the opened group, at every showing and when a save opens one.
    Engine::Event<int> OnGroupChanged;

private:
    static constexpr int NoGroup = -1001;

    static bool HasSolveLocator(const ViewContents& contents);
    void ActivateSolveLocators(const ViewContents& contents, bool nextInGroup);
    void OpenHintsPanel(const ViewContents& contents);
    void UpdateHintGroup();

    Energy::IEnergyManager* energyManager = nullptr;
    HintContentBehaviour* content = nullptr;
    HintsBehaviour* hintsBehaviour = nullptr;
    OstrelScript::Services::AchievementService* achievement = nullptr;
    Ads::IAdmobProvider* admobProvider = nullptr;
    Menu::HintViewPanel* hintViewPanel = nullptr;
    OstrelScript::PlayRecorder::IPlayRecorder* playRecorder = nullptr;
    std::optional<HintContext> context;
    Engine::Subscriptions variableChanges;

    int currentHintGroup = NoGroup;
    int newHintGroup = 0;
    std::optional<int> savedGroup;
    /// The hint that was current last.
    std::optional<std::string> hintToShow;
    HintLocators locators;
};

}
