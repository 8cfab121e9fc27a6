/*
 * Adds the installer classes, and the menu settings with them, to a type registry under fixed
 * names.
 */
#include "Porvan/Installers/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Porvan/Installers/OstrelAfterSceneInstaller.h"
#include "Porvan/Installers/OstrelDioramaInstaller.h"
#include "Porvan/Installers/OstrelGameProjectInstaller.h"
#include "Porvan/Installers/OstrelMenuInstaller.h"
#include "Porvan/Installers/OstrelProjectInstaller.h"
#include "Porvan/Installers/OstrelScriptInstaller.h"

namespace Porvan {

// An installer that is missing here cannot be found by name in this registry, so a new one needs a
// row and its include.
void RegisterInstallerTypes(Engine::TypeRegistry& types) {
    types.Add<OstrelProjectInstaller>("OstrelProjectInstaller");
    // The name leaves out the namespace, so names must differ even between classes of different
    // namespaces.
    types.Add<ZSystem::GameState::OstrelGameProjectInstaller>("OstrelGameProjectInstaller");
    types.Add<OstrelAfterSceneInstaller>("OstrelAfterSceneInstaller");
    types.Add<OstrelScript::OstrelMenuInstaller>("OstrelMenuInstaller");
    types.Add<OstrelScript::MenuSettings>("MenuSettings");
    types.Add<OstrelScript::OstrelDioramaInstaller>("OstrelDioramaInstaller");
    types.Add<OstrelScript::OstrelScriptInstaller>("OstrelScriptInstaller");
}

}
