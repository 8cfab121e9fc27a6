/*
 * Puts a level's hint system into its container. The graph is the one passed in, or one built from
 * the scene's `HintChain`, or one found ready in the scene, in that order. Its variables, content
 * and controller are then bound as instances, and the panels and locators from the UI templates.
 * Without a graph only the variables are bound.
 */
#include "Porvan/Hints/HintBindings.h"

#include "Engine/Container/Container.h"
#include "Engine/Core/Error.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/Hints/HintViewController.h"
#include "OstrelScript/Hints/HintViewPanel.h"
#include "OstrelScript/Hints/HintsBehaviour.h"
#include "OstrelScript/UI/UiSettings.h"
#include "Porvan/Hints/HintChain.h"
#include "Porvan/Hints/HintsMenuPanel.h"

namespace Porvan::Hints {

namespace {

// A chain is built here and wins over a ready graph in the scene. Null means that the level has
// neither.
HintsBehaviour* FindOrBuildGraph(Engine::Scene& scene) {
    const std::vector<HintChain*> chains = scene.FindComponents<HintChain>();
    if (chains.size() > 1)
        throw Engine::Error("{}: a level has only one HintChain", chains.back()->DebugName());
    return chains.empty() ? scene.FindComponent<HintsBehaviour>() : &chains.front()->Build();
}

}

void RegisterHintSetupTypes(Engine::TypeRegistry& types) {
    types.Add<HintChain>("HintChain");
    types.Add<HintsMenuPanel>("HintsMenuPanel");
}

void BindHints(Engine::Container& container, Engine::Scene& scene, HintObjects objects,
               const OstrelScript::UiSettings& templates, bool hideHintsButton) {
    HintsBehaviour* graph = objects.graph ? objects.graph : FindOrBuildGraph(scene);
    if (!graph) {
        // Bound even so, because code that asks for `IHintVariablesManager` must also work in a
        // level without hints.
        container.BindComponent<HintVariablesBehaviour, HintVariablesBehaviour, IHintVariablesManager>();
        return;
    }
    // Looked for only once a graph is known; if the scene has none either, one is added to the
    // graph's object below.
    if (!objects.controller)
        objects.controller = scene.FindComponent<HintViewController>();

    container.BindInstance<HintVariablesBehaviour, IHintVariablesManager>(*graph->variables);
    container.BindInstance(objects.controller ? *objects.controller
                                              : graph->Owner().AddComponent<HintViewController>());
    container.BindInstance(*graph);
    // Content that was passed in replaces the graph's own, while the variables are taken from the
    // graph in either case.
    container.BindInstance(objects.content ? *objects.content : *graph->content);

    container.Bind<HintsStateMachine>().Transient();
    // With the button hidden `HintsMenuPanel` is not bound at all, so other code must not depend
    // on it.
    if (!hideHintsButton)
        container.BindTemplate<HintsMenuPanel>(templates.hintsMenuTemplate).Eager();
    container.BindTemplate<Menu::HintViewPanel>(templates.hintViewTemplate).Eager();
    container.BindTemplate<ScreenLocatorBehaviour>(templates.screenLocatorTemplate);
    container.BindTemplate<MultiLocatorBehaviour>(templates.screenMultiLocatorTemplate);
}

}
