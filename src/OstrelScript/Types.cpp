#include "OstrelScript/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/Endpoint/Types.h"
#include "OstrelScript/Instructions/ChangeValue/Types.h"
#include "OstrelScript/Instructions/Lerps/Types.h"
#include "OstrelScript/Instructions/Monolist/Types.h"
#include "OstrelScript/Instructions/SetValue/Types.h"
#include "OstrelScript/WorldTypes.h"

namespace OstrelScript {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<CameraView::ViewSettings>("ViewSettings");
    Endpoint::RegisterEndpointTypes(types);
    Instructions::SetValue::RegisterSetValueTypes(types);
    Instructions::ChangeValue::RegisterChangeValueTypes(types);
    Instructions::Monolist::RegisterMonolistTypes(types);
    Instructions::Lerps::RegisterLerpTypes(types);
    RegisterWorldTypes(types);
}

}
