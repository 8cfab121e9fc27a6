#include "Porvan/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Porvan/Installers/OstrelScriptInstaller.h"

namespace Porvan {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<OstrelScript::OstrelScriptInstaller>("OstrelScriptInstaller");
}

}
