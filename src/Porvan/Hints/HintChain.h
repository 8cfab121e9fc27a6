#pragma once

#include "Engine/Reflection/WrittenAt.h"
#include "OstrelScript/Hints/HintContent.h"

#include <map>

namespace OstrelScript::CameraView {
class CloseupObject;
}

namespace Porvan::Hints {

/// One hint, with its condition and all that it shows. docs/authoring.md describes the fields.
struct HintStep : Engine::WrittenAt {
    using Item = Engine::Handle<OstrelScript::Inventory::InventoryItem>;

    std::string name;
    std::string until;
    bool sameGroup = false;

    Engine::LocalizedString text;
    Engine::Handle<Engine::Texture> image;
    Engine::Handle<OstrelScript::Triggers::ManualTrigger> solve;
    bool useShowButton = false;

    Engine::Handle<Engine::Transform> at;
    std::optional<OstrelScript::CameraView::ViewDirection> view;
    Engine::Handle<OstrelScript::Room> room;
    /// By the flag that takes the marker away.
    std::map<std::string, Engine::Handle<Engine::Transform>> each;
    Item use;
    Item open;

    static void Describe(Engine::Type<HintStep>& type);
};

/// A level's hints as an author writes them: a list of steps, in place of a graph and lists of contents.
class HintChain final : public Engine::Component {
public:
    static void Describe(Engine::Type<HintChain>& type);

    /// Adds the variables, the graph, the contents and the observers to its object. Call it before the scene is
    /// injected. Throws for a mistake.
    HintsBehaviour& Build();

private:
    void DeclareVariables(HintsBehaviour& graph) const;
    void AddObservers(HintsBehaviour& graph) const;

    std::vector<HintStep> steps;
    std::vector<std::string> flags;
    std::vector<std::string> counters;
    // Variables that keep themselves up to date, by name.
    std::map<std::string, HintStep::Item> itemsHeld;
    std::map<std::string, HintStep::Item> itemsOpen;
    std::map<std::string, Engine::Handle<OstrelScript::CameraView::CloseupObject>> closeups;
};

}
