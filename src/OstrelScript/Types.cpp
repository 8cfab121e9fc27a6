/*
 * Fills the type registry with the script system's types by handing it to one registration
 * function after another, for areas such as values, triggers, instructions and the story. The same
 * registry passes through them all, and ViewSettings is the one type added directly here.
 */
#include "OstrelScript/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Endpoint/Types.h"
#include "OstrelScript/Hints/Types.h"
#include "OstrelScript/Instructions/ChangeValue/Types.h"
#include "OstrelScript/Instructions/Conditions/Types.h"
#include "OstrelScript/Instructions/FlowControl/Types.h"
#include "OstrelScript/Instructions/Hints/Types.h"
#include "OstrelScript/Instructions/Lerps/Types.h"
#include "OstrelScript/Instructions/Monolist/Types.h"
#include "OstrelScript/Instructions/SetValue/Types.h"
#include "OstrelScript/SceneGuid/GuidComponent.h"
#include "OstrelScript/ScriptTypes.h"
#include "OstrelScript/Story.h"
#include "OstrelScript/Triggers/Types.h"
#include "OstrelScript/Values/Types.h"
#include "OstrelScript/WorldTypes.h"

namespace OstrelScript {

// An area's types get into the registry through this function only if its call stands here;
// including its header registers nothing.
void RegisterTypes(Engine::TypeRegistry& types) {
    SceneGuid::RegisterSceneGuidTypes(types);
    RegisterValueTypes(types);
    RegisterScriptTypes(types);
    Triggers::RegisterTriggerTypes(types);
    Instructions::FlowControl::RegisterJumpTypes(types);
    Instructions::FlowControl::RegisterWaitTypes(types);
    Instructions::Conditions::RegisterLogicConditionTypes(types);
    Instructions::Conditions::RegisterValueConditionTypes(types);
    types.Add<CameraView::ViewSettings>("ViewSettings");
    // Hints are registered in two parts that live in different namespaces: this one, and the hint
    // instructions in the call below.
    Porvan::Hints::RegisterHintTypes(types);
    Instructions::Hints::RegisterHintInstructionTypes(types);

    Endpoint::RegisterEndpointTypes(types);
    Instructions::SetValue::RegisterSetValueTypes(types);
    Instructions::ChangeValue::RegisterChangeValueTypes(types);
    Instructions::Monolist::RegisterMonolistTypes(types);
    Instructions::Lerps::RegisterLerpTypes(types);
    RegisterWorldTypes(types);
    RegisterStoryTypes(types);
}

}
