#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/Instructions/IInstructionDefinition.h"
#include "OstrelScript/ZScript/ILabelListProvider.h"

namespace OstrelScript::ZScript {

/// A script for authoring tools to copy from. It never runs.
struct ZScriptPattern final : Engine::Asset, ILabelListProvider {
    Instructions::Script script;

    static void Describe(Engine::Type<ZScriptPattern>& type) { type.Field("script", &ZScriptPattern::script); }
};

}
