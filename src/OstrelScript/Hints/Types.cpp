/*
 * Enters the components, views and data of the hints in the type registry, each under a text name.
 * The list is flat and is run through once per call, so a new hint type that has to be found by
 * name needs a line of its own here.
 */
#include "OstrelScript/Hints/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Hints/HintInventoryObserver.h"
#include "OstrelScript/Hints/HintViewController.h"
#include "OstrelScript/Hints/HintViewPanel.h"
#include "OstrelScript/Hints/HintViews.h"
#include "OstrelScript/Hints/HintsBehaviour.h"

namespace Porvan::Hints {

void RegisterHintTypes(Engine::TypeRegistry& types) {
    types.Add<HintVariablesBehaviour>("HintVariablesBehaviour");
    types.Add<HintVariablesData>("HintVariablesData");
    types.Add<HintInventoryObserver>("HintInventoryObserver");
    types.Add<HintsBehaviour>("HintsBehaviour");
    types.Add<HintContentBehaviour>("HintContentBehaviour");
    types.Add<HintViewController>("HintViewController");
    // The name leaves out the `Menu` namespace, just as the other names leave out theirs.
    types.Add<Menu::HintViewPanel>("HintViewPanel");
    types.Add<ScreenLocatorBehaviour>("ScreenLocatorBehaviour");
    types.Add<MultiLocatorBehaviour>("MultiLocatorBehaviour");
    types.Add<ObjectHighlighterBehaviour>("ObjectHighlighterBehaviour");
    types.Add<HintTextView>("HintTextView");
    types.Add<HintImageView>("HintImageView");
    types.Add<HintLocateButtonView>("HintLocateButtonView");
    types.Add<HintSolveView>("HintSolveView");
}

}
