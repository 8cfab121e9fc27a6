#pragma once

#include "OstrelScript/Instructions/IInstructionDefinition.h"

namespace OstrelScript::ZScript {

class ZScriptObject;

/// Rewrites a script in place into the list that its machine runs. Saved positions refer to that list.
class ScriptPreProcessor {
public:
    ScriptPreProcessor(ZScriptObject& statefulObject, Instructions::Script& script,
                       const std::vector<Instructions::Script>& subScript)
        : statefulObject(statefulObject), script(script), subScript(subScript) {}

    void Process();

private:
    void SpliceSubScripts();
    const Instructions::Script& FindSubScript(const std::string& name) const;
    void BindOwner();
    void NumberIfGroups();
    void ReportDeprecated() const;
    void RunDirectives();

    ZScriptObject& statefulObject;
    Instructions::Script& script;
    const std::vector<Instructions::Script>& subScript;
};

}
