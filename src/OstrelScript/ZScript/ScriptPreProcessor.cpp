/*
 * Prepares a script for its machine by rewriting the list in place. Sub-scripts are spliced in
 * first, so that the later passes see their entries as well: these bind the owner, number the `If`
 * groups, report deprecated instructions and finally let directives edit the list. Entries are
 * shared pointers, so one definition can stand at several places. A broken rule throws `Error`,
 * which stops the passes that would follow.
 */
#include "OstrelScript/ZScript/ScriptPreProcessor.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "OstrelScript/Instructions/FlowControl/Jumps.h"
#include "OstrelScript/ZScript/ZScriptObject.h"

namespace OstrelScript::ZScript {

using namespace Instructions;
using namespace Instructions::FlowControl;
using Engine::Error;

namespace {

using Entry = Script::value_type;

template <class T>
T* As(const Entry& entry) {
    return dynamic_cast<T*>(entry.get());
}

/// Numbers a copy, because a sub-script that is used twice brings the same definition for two groups.
template <class T>
void SetGroup(Entry& entry, int group) {
    auto numbered = std::make_shared<T>(*As<T>(entry));
    numbered->Index = group;
    entry = std::move(numbered);
}

}

void ScriptPreProcessor::Process() {
    SpliceSubScripts();
    BindOwner();
    NumberIfGroups();
    ReportDeprecated();
    RunDirectives();
}

void ScriptPreProcessor::SpliceSubScripts() {
    // Built aside, so a missing or nested sub-script throws before `script` is touched.
    Script spliced;
    for (const Entry& entry : script) {
        const auto* use = As<SubScript>(entry);
        if (!use) {
            spliced.push_back(entry);
            continue;
        }
        const Script& body = FindSubScript(use->SubScriptName);
        if (std::ranges::any_of(body, As<SubScript>))
            throw Error("Error: Subscript '{}' uses another subscript; they cannot be nested", use->SubScriptName);
        spliced.insert(spliced.end(), body.begin(), body.end());
    }
    script = std::move(spliced);
}

const Script& ScriptPreProcessor::FindSubScript(const std::string& name) const {
    for (const Script& body : subScript) {
        // A body is named by the label in its first entry. An empty body has no name, and the
        // first of two equal names wins.
        const Label* label = body.empty() ? nullptr : As<Label>(body.front());
        if (label && label->LabelName == name)
            return body;
    }
    throw Error("Error: Subscript '{}' not found", name);
}

void ScriptPreProcessor::BindOwner() {
    for (const Entry& entry : script) {
        if (auto* bound = As<IOwnerBound>(entry))
            bound->BindOwner(statefulObject);
    }
}

void ScriptPreProcessor::NumberIfGroups() {
    // A stack of the groups still open, so that `Else` and `EndIf` take the innermost one. If, If,
    // Else, EndIf, EndIf are numbered 1, 2, 2, 2, 1, and an If after them gets 3.
    std::vector<int> open;
    int lastGroup = 0;
    for (Entry& entry : script) {
        if (As<If>(entry)) {
            SetGroup<If>(entry, open.emplace_back(++lastGroup));
            continue;
        }
        if (!As<Else>(entry) && !As<EndIf>(entry))
            continue;
        if (open.empty())
            throw Error("{} at entry {} has no open If", entry->DebugName(), &entry - script.data());
        if (As<Else>(entry)) {
            SetGroup<Else>(entry, open.back());
        } else {
            SetGroup<EndIf>(entry, open.back());
            open.pop_back();
        }
    }
}

void ScriptPreProcessor::ReportDeprecated() const {
    for (const Entry& entry : script) {
        if (const auto* deprecated = As<IDeprecated>(entry)) {
            Engine::Log::Error(statefulObject, "<color=red>Error:</color> <b>{}</b> is deprecated use <b>{}</b>",
                               entry->DebugName(), deprecated->Replacement());
        }
    }
}

void ScriptPreProcessor::RunDirectives() {
    const auto nextDirective = [this] { return std::ranges::find_if(script, As<IInstructionPreprocessor>); };
    // Searches from the front after every step, because a directive may insert or erase entries,
    // which can invalidate an iterator.
    for (auto found = nextDirective(); found != script.end(); found = nextDirective()) {
        // Keeps the directive alive while it takes itself out.
        const Entry directive = *found; // NOLINT(performance-unnecessary-copy-initialization)
        // The same directive may stand in the list more than once, so one fewer is enough: of two
        // uses, at most one may be left. Without this check, a directive that stays would be found
        // for ever.
        const auto uses = std::ranges::count(script, directive);
        As<IInstructionPreprocessor>(directive)->Preprocess(script);
        if (std::ranges::count(script, directive) >= uses)
            throw Error("{} did not take itself out of the script", directive->DebugName());
    }
}

}
