#include "Quenby/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Types.h"
#include "Porvan/Types.h"
#include "Quenby/OstrelFernwayProjectInstaller.h"
#include "ZView/Types.h"

namespace Quenby {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<ZSystem::GameState::OstrelFernwayProjectInstaller>("OstrelFernwayProjectInstaller");
}

void RegisterGameTypes(Engine::TypeRegistry& types) {
    OstrelScript::RegisterTypes(types);
    ZView::RegisterTypes(types);
    Porvan::RegisterTypes(types);
    RegisterTypes(types);
}

}
