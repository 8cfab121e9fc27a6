#include "Porvan/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Porvan/Installers/OstrelScriptInstaller.h"
#include "Porvan/PlayerBindings.h"

namespace Porvan {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterPlayerTypes(types);
    types.Add<OstrelScript::OstrelScriptInstaller>("OstrelScriptInstaller");
}

}
