/*
 * Turns the authored contents of a hint into something the player sees. HintContentBehaviour
 * collects the entries that share a hint's GUID and splits them in two: views fill the panel
 * through MakeView, and locators point at things through Locate until OnHintChange takes the mark
 * away. The handles are dereferenced without a check in those methods, which relies on
 * GetHintContent having dropped incomplete entries first.
 */
#include "OstrelScript/Hints/HintContent.h"

#include "Engine/Graphics/Texture.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/CameraView/IViewStateMachine.h"
#include "OstrelScript/Hints/HintViewController.h"
#include "OstrelScript/Hints/HintViewPanel.h"
#include "OstrelScript/IBlackScreenBehaviour.h"
#include "OstrelScript/Inventory/IInventorySubset.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Triggers/BasicTriggers.h"

namespace Porvan::Hints {

void TextHint::Describe(Engine::Type<TextHint>& type) {
    type.Field("text", &TextHint::text).Field("hintGuid", &TextHint::hintGuid);
}

void TextHint::MakeView(Menu::HintViewPanel& hintViewPanel, const HintContext&) const {
    hintViewPanel.ShowText(text);
}

void ImageHint::Describe(Engine::Type<ImageHint>& type) {
    type.Field("sprite", &ImageHint::sprite).Field("hintGuid", &ImageHint::hintGuid);
}

void ImageHint::MakeView(Menu::HintViewPanel& hintViewPanel, const HintContext&) const {
    hintViewPanel.ShowImage(sprite);
}

void SolveHint::Describe(Engine::Type<SolveHint>& type) {
    type.Field("solveTrigger", &SolveHint::solveTrigger)
        .Field("hintGuid", &SolveHint::hintGuid)
        .Field("useShowButton", &SolveHint::useShowButton);
}

void SolveHint::MakeView(Menu::HintViewPanel& hintViewPanel, const HintContext& context) const {
    // The callback runs later, on the click. It captures the controller itself and not the
    // context, so the context may be gone by then, but this hint and the panel must still exist.
    // Since `this` is an element of a vector, the list must not grow or be reordered while the
    // button is on offer.
    hintViewPanel.OfferSolve(useShowButton, [this, &hintViewPanel, &controller = context.hintViewController] {
        controller.OnVariableChanged();
        solveTrigger->Activate(nullptr);
        hintViewPanel.Hide();
        hintViewPanel.RecordSolveClick();
    });
}

void ScreenLocatorHint::Describe(Engine::Type<ScreenLocatorHint>& type) {
    type.Field("locateObject", &ScreenLocatorHint::locateObject)
        .Field("hintGuid", &ScreenLocatorHint::hintGuid)
        .Field("viewDirection", &ScreenLocatorHint::viewDirection)
        .Field("room", &ScreenLocatorHint::room);
}

void ScreenLocatorHint::Locate(const HintContext& context, bool nextInGroup) const {
    if (!nextInGroup) {
        // What was asked for is marked on the scene, which an open item hides.
        context.inventory.PutAway3d();
        // A move away from what the player already sees and can touch would also take them out of the step.
        if (!context.view.IsInReach(*locateObject, context.locator.MarkerOrder())) {
            // An empty room handle is passed on as null, which stands for the room the player is
            // in.
            context.view.NormalizeView(viewDirection, room.Get());
            context.blackScreenBehaviour.Activate();
        }
    }
    // Runs in both cases: a hint that came by itself still gets its marker, just without putting
    // the item away or moving the view.
    context.locator.LocateStart(*locateObject);
}

void MultiLocatorHint::Describe(Engine::Type<MultiLocatorHint>& type) {
    type.Field("locatorDatas", &MultiLocatorHint::locatorDatas).Field("hintGuid", &MultiLocatorHint::hintGuid);
}

// An empty list counts as complete, because all_of is true when there is nothing to test.
bool MultiLocatorHint::IsComplete() const {
    return std::ranges::all_of(locatorDatas, [](auto& target) { return static_cast<bool>(target.locateObject); });
}

void InventoryLocatorHint::Describe(Engine::Type<InventoryLocatorHint>& type) {
    type.Field("item", &InventoryLocatorHint::item)
        .Field("isUseHighlight", &InventoryLocatorHint::isUseHighlight)
        .Field("hintGuid", &InventoryLocatorHint::hintGuid);
}

void InventoryLocatorHint::Locate(const HintContext& context, bool) const {
    if (isUseHighlight)
        context.inventory.HighlightUseCell(*item);
    else
        context.inventory.HighlightOpenCell(*item);
}

void InventoryLocatorHint::OnHintChange(const HintContext& context) const {
    // One call ends either highlight, so it does not matter which of the two Locate chose.
    context.inventory.HighlightStop(*item);
}

void HintContentBehaviour::Describe(Engine::Type<HintContentBehaviour>& type) {
    type.Field("textHints", &HintContentBehaviour::textHints)
        .Field("imageHints", &HintContentBehaviour::imageHints)
        .Field("screenLocatorHints", &HintContentBehaviour::screenLocatorHints)
        .Field("multiLocatorHints", &HintContentBehaviour::multiLocatorHints)
        .Field("inventoryLocatorHints", &HintContentBehaviour::inventoryLocatorHints)
        .Field("solveHints", &HintContentBehaviour::solveHints);
}

// The result points into this component's vectors, so it is valid until one of them is changed.
// Within each group the order is that of ForEachList and then of the list itself: texts come
// before images, and images before solve buttons.
HintContentBehaviour::Contents HintContentBehaviour::GetHintContent(std::string_view guid) const {
    Contents found;
    ForEachList([&]<class Content>(HintContentKind, const std::vector<Content>& list) {
        for (const Content& content : list) {
            // Markers pass over a missing object one by one, so the others of the hint still show.
            if (content.hintGuid != guid || (!content.IsComplete() && !std::is_same_v<Content, MultiLocatorHint>))
                continue;
            // Decided at compile time for each list, since a locator pointer would not convert to
            // a view pointer or the other way round.
            if constexpr (std::is_base_of_v<IHintLocator, Content>)
                found.locators.push_back(&content);
            else
                found.views.push_back(&content);
        }
    });
    return found;
}

// Incomplete contents are included, unlike in GetHintContent, so that an author can find and
// finish them. The number counts within its own list: with matches at textHints[0], textHints[2]
// and solveHints[1], the result is (TextHint, 0), (TextHint, 2), (SolveHint, 1).
std::vector<std::pair<HintContentKind, int>> HintContentBehaviour::GetHintIndex(std::string_view guid) const {
    std::vector<std::pair<HintContentKind, int>> places;
    ForEachList([&](HintContentKind kind, const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].hintGuid == guid)
                places.emplace_back(kind, static_cast<int>(i));
        }
    });
    return places;
}

}
