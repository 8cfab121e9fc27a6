/*
 * Adds the startup components to a type registry, each under a string equal to its class name
 * without the namespace.
 */
#include "Porvan/Init/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Porvan/Init/GameInit.h"
#include "Porvan/Init/QualityTesterBehaviour.h"
#include "Porvan/Init/StartupServices.h"

namespace Porvan::Init {

void RegisterStartupTypes(Engine::TypeRegistry& types) {
    types.Add<GameInit>("GameInit");
    // The key leaves out the `ios` namespace, so another type called ATTBehaviour would need a
    // different string.
    types.Add<ios::ATTBehaviour>("ATTBehaviour");
    types.Add<OstrelConsentForm>("OstrelConsentForm");
    types.Add<AdmobInit>("AdmobInit");
    types.Add<AssetBundleInit>("AssetBundleInit");
    types.Add<BackendInit>("BackendInit");
    // Neither this type nor PlayGamesInitIos is added under a platform condition.
    types.Add<PlayGamesInit>("PlayGamesInit");
    types.Add<PlayGamesInitIos>("PlayGamesInitIos");
    types.Add<QualityTesterBehaviour>("QualityTesterBehaviour");
    types.Add<PlatformServicesInit>("PlatformServicesInit");
}

}
