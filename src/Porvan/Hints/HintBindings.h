#pragma once

namespace Engine {
class Container;
class Scene;
class TypeRegistry;
}

namespace OstrelScript {
struct UiSettings;
}

namespace Porvan::Hints {

class HintContentBehaviour;
class HintsBehaviour;
class HintViewController;

/// Those that are null are looked for in the scene, or made from its `HintChain`.
struct HintObjects {
    HintsBehaviour* graph = nullptr;
    HintContentBehaviour* content = nullptr;
    HintViewController* controller = nullptr;
};

void RegisterHintSetupTypes(Engine::TypeRegistry& types);

/// A level without hints gets an empty set of variables, and neither button nor panel.
void BindHints(Engine::Container& container, Engine::Scene& scene, HintObjects objects,
               const OstrelScript::UiSettings& templates, bool hideHintsButton);

}
