#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "OstrelScript/CameraView/Direction.h"
#include "OstrelScript/Hints/Locators.h"

namespace Engine {
class Texture;
}

namespace OstrelScript {
class Room;
}

namespace OstrelScript::CameraView {
class IViewStateMachine;
}

namespace OstrelScript::Inventory {
class IInventorySubset;
struct InventoryItem;
}

namespace OstrelScript::Triggers {
class ManualTrigger;
}

namespace Porvan::Menu {
class HintViewPanel;
class IBlackScreenBehaviour;
}

namespace Porvan::Hints {

class HintsBehaviour;
class HintViewController;

/// What contents show themselves with. It lasts as long as the level.
struct HintContext {
    ILocator& locator;
    MultiLocatorBehaviour& multiLocator;
    HintsBehaviour& hintsBehaviour;
    HintViewController& hintViewController;
    OstrelScript::Inventory::IInventorySubset& inventory;
    OstrelScript::CameraView::IViewStateMachine& view;
    Menu::IBlackScreenBehaviour& blackScreenBehaviour;
};

/// One of the things that a hint shows.
struct HintContent {
    virtual ~HintContent() = default;

    virtual bool IsLocator() const = 0;
    /// False when the author left out what it needs.
    virtual bool IsComplete() const = 0;

    std::string hintGuid;
};

/// Fills the hint panel.
struct IViewContent : HintContent {
    bool IsLocator() const final { return false; }
    virtual void MakeView(Menu::HintViewPanel& hintViewPanel, const HintContext& context) const = 0;
};

/// Points at something in the game.
struct IHintLocator : HintContent {
    bool IsLocator() const final { return true; }
    /// `nextInGroup` says that the hint came by itself, so the view is to stay as the player has it.
    virtual void Locate(const HintContext& context, bool nextInGroup) const = 0;
    virtual void OnHintChange(const HintContext& context) const = 0;
};

using ViewContents = std::vector<const IViewContent*>;
using HintLocators = std::vector<const IHintLocator*>;

struct TextHint final : IViewContent {
    Engine::LocalizedString text;

    static void Describe(Engine::Type<TextHint>& type);
    bool IsComplete() const override { return !text.IsEmpty(); }
    void MakeView(Menu::HintViewPanel& hintViewPanel, const HintContext& context) const override;
};

struct ImageHint final : IViewContent {
    Engine::Handle<Engine::Texture> sprite;

    static void Describe(Engine::Type<ImageHint>& type);
    bool IsComplete() const override { return static_cast<bool>(sprite); }
    void MakeView(Menu::HintViewPanel& hintViewPanel, const HintContext& context) const override;
};

/// A button that solves the puzzle, by firing a trigger that the level waits for.
struct SolveHint final : IViewContent {
    Engine::Handle<OstrelScript::Triggers::ManualTrigger> solveTrigger;
    bool useShowButton = false;

    static void Describe(Engine::Type<SolveHint>& type);
    bool IsComplete() const override { return static_cast<bool>(solveTrigger); }
    void MakeView(Menu::HintViewPanel& hintViewPanel, const HintContext& context) const override;
};

struct ScreenLocatorHint final : IHintLocator {
    Engine::Handle<Engine::Transform> locateObject;
    /// The views that show the object.
    OstrelScript::CameraView::ViewDirection viewDirection = OstrelScript::CameraView::ViewDirection::TL_TR;
    /// Empty for whichever the player is in.
    Engine::Handle<OstrelScript::Room> room;

    static void Describe(Engine::Type<ScreenLocatorHint>& type);
    bool IsComplete() const override { return static_cast<bool>(locateObject); }
    void Locate(const HintContext& context, bool nextInGroup) const override;
    void OnHintChange(const HintContext& context) const override { context.locator.LocateStop(); }
};

struct MultiLocatorHint final : IHintLocator {
    std::vector<MultiLocatorData> locatorDatas;

    static void Describe(Engine::Type<MultiLocatorHint>& type);
    bool IsComplete() const override;
    void Locate(const HintContext& context, bool) const override { context.multiLocator.LocateStart(locatorDatas); }
    void OnHintChange(const HintContext& context) const override { context.multiLocator.LocateStop(); }
};

struct InventoryLocatorHint final : IHintLocator {
    Engine::Handle<OstrelScript::Inventory::InventoryItem> item;
    /// Whether the item is to be used on something, or opened.
    bool isUseHighlight = false;

    static void Describe(Engine::Type<InventoryLocatorHint>& type);
    bool IsComplete() const override { return static_cast<bool>(item); }
    void Locate(const HintContext& context, bool nextInGroup) const override;
    void OnHintChange(const HintContext& context) const override;
};

enum class HintContentKind {
    TextHint,
    ImageHint,
    ScreenLocatorHint,
    MultiLocatorHint,
    InventoryLocatorHint,
    SolveHint
};

/// What each of a level's hints shows.
class HintContentBehaviour final : public Engine::Component {
public:
    struct Contents {
        HintLocators locators;
        ViewContents views;
    };

    static void Describe(Engine::Type<HintContentBehaviour>& type);

    /// Without those that are incomplete.
    Contents GetHintContent(std::string_view guid) const;
    /// For authoring: the list and the place of each of the hint's contents.
    std::vector<std::pair<HintContentKind, int>> GetHintIndex(std::string_view guid) const;

    template <class Visit>
    void ForEachList(Visit visit) const {
        visit(HintContentKind::TextHint, textHints);
        visit(HintContentKind::ImageHint, imageHints);
        visit(HintContentKind::ScreenLocatorHint, screenLocatorHints);
        visit(HintContentKind::MultiLocatorHint, multiLocatorHints);
        visit(HintContentKind::InventoryLocatorHint, inventoryLocatorHints);
        visit(HintContentKind::SolveHint, solveHints);
    }

    std::vector<TextHint> textHints;
    std::vector<ImageHint> imageHints;
    std::vector<ScreenLocatorHint> screenLocatorHints;
    std::vector<MultiLocatorHint> multiLocatorHints;
    std::vector<InventoryLocatorHint> inventoryLocatorHints;
    std::vector<SolveHint> solveHints;
};

}
