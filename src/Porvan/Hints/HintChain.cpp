/*
 * Builds a hint graph from a plain list of steps. `Build` adds the graph, its variables and its
 * content to the owner, then the observers that link items and close-ups to variables, then
 * declares the remaining flags and counters. Each step then becomes a hint that follows the one
 * before it, with a condition wired to its skip port and one or more contents filed under its
 * GUID. A mistake in a step is thrown as an error that names the step.
 */
#include "Porvan/Hints/HintChain.h"

#include "Engine/Core/Error.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/CameraView/CloseupObject.h"
#include "OstrelScript/Hints/HintInventoryObserver.h"
#include "OstrelScript/Hints/HintsBehaviour.h"
#include "OstrelScript/Inventory/InventoryItem.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Triggers/BasicTriggers.h"
#include "Porvan/Hints/HintCondition.h"
#include "ZView/Triggers/HintCloseupObserver.h"

namespace Porvan::Hints {

namespace {

using OstrelScript::Room;
using OstrelScript::CameraView::ViewCount;
using OstrelScript::CameraView::ViewDirection;

// The distance between hint groups. After a step in group 20 the next one gets 30, or 20 again
// when it sets `sameGroup`.
constexpr int GroupStep = 10;

/// The views that the room allows and that show the wall, if any, that the object is on.
ViewDirection ViewsOf(const Engine::SceneObject& object, const Room* room) {
    // Both are bit masks in which bit n stands for view n.
    int allowed = 0;
    int facing = 0;
    for (int view = 0; view < ViewCount; ++view) {
        if (!room || Engine::At(room->allowedViews, view, "allowedViews"))
            allowed |= 1 << view;
        // A view shows the wall of its own number and the next, wrapping round at the end. Were
        // there four views, an object on wall 0 would be seen from views 0 and 3, which makes
        // `facing` 1 + 8 = 9.
        for (const int wall : {view, (view + 1) % ViewCount}) {
            if (room && object.IsSelfOrBelow(*Engine::At(room->walls, wall, "walls")))
                facing |= 1 << view;
        }
    }
    // With `allowed` 3 and `facing` 9 the result is 1, view 0 alone. When the two share no bit, as
    // with 6 and 9, or the object is on no wall, the allowed views are used, so the hint still has
    // a view. Without a room that means every view.
    return static_cast<ViewDirection>((allowed & facing) != 0 ? allowed & facing : allowed);
}

// The reference holds only until the list next grows, so the new entry must be filled before
// another is added to the same list.
template <class Content>
Content& AddContent(std::vector<Content>& list, const Hint& hint) {
    list.emplace_back().hintGuid = hint.guid;
    return list.back();
}

// One step may give several kinds of content at once; they belong together through the hint's
// GUID.
void AddContents(HintContentBehaviour& content, const Hint& hint, const HintStep& step) {
    if (!step.text.IsEmpty())
        AddContent(content.textHints, hint).text = step.text;
    if (step.image)
        AddContent(content.imageHints, hint).sprite = step.image;
    if (step.solve) {
        SolveHint& solve = AddContent(content.solveHints, hint);
        solve.solveTrigger = step.solve;
        solve.useShowButton = step.useShowButton;
    }
    if (step.at) {
        ScreenLocatorHint& locator = AddContent(content.screenLocatorHints, hint);
        locator.locateObject = step.at;
        // The step's own room comes first, then a `Room` found from the object upwards. If there
        // is neither, `ViewsOf` works without one.
        locator.room = step.room ? step.room.Get() : step.at->Owner().GetComponentInParent<Room>();
        locator.viewDirection = step.view.value_or(ViewsOf(step.at->Owner(), locator.room.Get()));
    }
    if (!step.each.empty()) {
        MultiLocatorHint& locator = AddContent(content.multiLocatorHints, hint);
        for (const auto& [flag, object] : step.each)
            locator.locatorDatas.push_back({object, flag});
    }
    if (step.use) {
        // This entry and the one for `open` go into the same list; `isUseHighlight` is set here
        // alone, to mark the item as one to use.
        InventoryLocatorHint& locator = AddContent(content.inventoryLocatorHints, hint);
        locator.item = step.use;
        locator.isUseHighlight = true;
    }
    if (step.open)
        AddContent(content.inventoryLocatorHints, hint).item = step.open;
    // Checked by looking up what was just added, so a step that sets no content field is refused
    // instead of becoming an empty hint.
    if (content.GetHintIndex(hint.guid).empty())
        throw Engine::Error("it shows nothing");
}

/// A step's own flag always ends it. So does its condition or, without one, the last of its markers going.
std::string ConditionOf(const HintStep& step) {
    // A written condition replaces the one made from the markers; the two are not combined.
    std::string condition = step.until;
    if (condition.empty()) {
        for (const auto& [flag, object] : step.each)
            condition += (condition.empty() ? "" : " and ") + flag;
    }
    // A step "Lamps" with marker flags "a" and "b" gives "Lamps or a and b". There are no
    // brackets, so "and" has to bind tighter than "or". With no markers and no `until` the result
    // is just "Lamps".
    return condition.empty() ? step.name : step.name + " or " + condition;
}

void AddStep(HintsBehaviour& graph, const HintStep& step) {
    // Not the bare name, which is the GUID of the step's flag.
    const std::string guid = "hint:" + step.name;
    // The lookup also catches a name used by an earlier step, which would otherwise give two hints
    // the same GUID.
    if (step.name.empty() || graph.GetByGuid(guid))
        throw Engine::Error("it needs a name of its own");

    // The list must already hold a hint for the first step to follow. This refers into that list,
    // so it must not be used after the `push_back` below.
    const Hint& previous = graph.hints.back();
    const Hint hint{{guid}, step.name, previous.hintGroup + (step.sameGroup ? 0 : GroupStep)};
    graph.AddEdge(previous.guid, "", guid, "");
    // The condition leads to the skip port, so that the hint can be passed over once its flag or
    // condition holds.
    graph.AddEdge(AddCondition(graph, ConditionOf(step)), "", guid, EdgeLink::SkipPort);
    graph.hints.push_back(hint);
    AddContents(*graph.content, hint, step);
}

// A name that is already in the list is left alone, so observers, the chain's own lists and
// several steps may share a variable. Integers and booleans are separate lists and are not checked
// against each other.
template <class T>
void Declare(std::vector<HintVariable<T>>& variables, const std::string& name) {
    if (!FindElement(variables, name))
        variables.push_back(HintVariable<T>::FromText(name));
}

}

// Each field is registered under a text name, and changing that text affects whatever refers to
// the field by it.
void HintStep::Describe(Engine::Type<HintStep>& type) {
    type.Field("name", &HintStep::name)
        .Field("until", &HintStep::until)
        .Field("sameGroup", &HintStep::sameGroup)
        .Field("text", &HintStep::text)
        .Field("image", &HintStep::image)
        .Field("solve", &HintStep::solve)
        .Field("useShowButton", &HintStep::useShowButton)
        .Field("at", &HintStep::at)
        .Field("view", &HintStep::view)
        .Field("room", &HintStep::room)
        .Field("each", &HintStep::each)
        .Field("use", &HintStep::use)
        .Field("open", &HintStep::open);
}

void HintChain::Describe(Engine::Type<HintChain>& type) {
    type.Field("steps", &HintChain::steps)
        .Field("flags", &HintChain::flags)
        .Field("counters", &HintChain::counters)
        .Field("itemsHeld", &HintChain::itemsHeld)
        .Field("itemsOpen", &HintChain::itemsOpen)
        .Field("closeups", &HintChain::closeups);
}

// Each call adds a fresh set of components to the owner, so a chain should be built once.
HintsBehaviour& HintChain::Build() {
    auto& graph = Owner().AddComponent<HintsBehaviour>();
    graph.variables = Owner().AddComponent<HintVariablesBehaviour>();
    graph.content = Owner().AddComponent<HintContentBehaviour>();
    // Observers and variables come before the steps, so that the names in a step's condition are
    // declared by the time it is added.
    AddObservers(graph);
    DeclareVariables(graph);

    for (const HintStep& step : steps) {
        try {
            AddStep(graph, step);
        } catch (const Engine::Error& mistake) {
            // The inner message says only what is wrong; the place and the step's name are added
            // here, where they are known.
            throw Engine::Error("{}: step \"{}\": {}", step.WrittenPlaceOr(DebugName()), step.name, mistake.what());
        }
    }
    return graph;
}

// A step's name is also the flag that ends it, so it is declared without being listed. A variable
// that appears only in `until` is not picked up here and needs an entry in one of the chain's
// lists.
void HintChain::DeclareVariables(HintsBehaviour& graph) const {
    for (const std::string& name : counters)
        Declare(graph.variables->ints, name);
    for (const std::string& name : flags)
        Declare(graph.variables->bools, name);
    for (const HintStep& step : steps) {
        Declare(graph.variables->bools, step.name);
        for (const auto& [flag, object] : step.each)
            Declare(graph.variables->bools, flag);
    }
}

// Held items are tracked as integers and opened ones as booleans, so conditions have to treat the
// two differently. Each link names its variable by text, and that variable is declared just before
// the link is added.
void HintChain::AddObservers(HintsBehaviour& graph) const {
    auto& inventory = Owner().AddComponent<HintInventoryObserver>();
    inventory.hintVariablesBehaviour = graph.variables;
    for (const auto& [name, item] : itemsHeld) {
        Declare(graph.variables->ints, name);
        inventory.hintItemLinks.push_back({{}, name, item});
    }
    for (const auto& [name, item] : itemsOpen) {
        Declare(graph.variables->bools, name);
        inventory.hintItemOpenLinks.push_back({{}, name, item});
    }

    // Added even when `closeups` is empty; it then has no links.
    auto& view = Owner().AddComponent<ZView::HintCloseupObserver>();
    for (const auto& [name, closeup] : closeups) {
        Declare(graph.variables->bools, name);
        view.hintCloseupLinks.push_back({{}, name, closeup});
    }
}

}
