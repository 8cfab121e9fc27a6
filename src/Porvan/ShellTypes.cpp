/*
 * Fills the type registry with the types around the levels: installers and settings, then the
 * start-up steps, then the load screen, level saving and recording. Some are added one by one,
 * others through the registering function of their own area, which receives the same registry.
 */
#include "Porvan/ShellTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Porvan/Ads/AdSettings.h"
#include "Porvan/Init/GameInit.h"
#include "Porvan/Init/QualityTesterBehaviour.h"
#include "Porvan/Init/StartupServices.h"
#include "Porvan/Installers/OstrelAfterSceneInstaller.h"
#include "Porvan/Installers/OstrelDioramaInstaller.h"
#include "Porvan/Installers/OstrelGameProjectInstaller.h"
#include "Porvan/Installers/OstrelMenuInstaller.h"
#include "Porvan/Installers/OstrelProjectInstaller.h"
#include "Porvan/LevelSave/SaveBehaviours.h"
#include "Porvan/LevelSelect/LevelSelectTypes.h"
#include "Porvan/Menu/LoadScreenBehaviour.h"
#include "Porvan/PlayRecorder/DisplayTapBehaviour.h"
#include "Porvan/PlayRecorder/RecordEvents.h"
#include "Porvan/PlayRecorder/RecordPlayerBehaviour.h"
#include "Porvan/Report/CloudReportBehaviour.h"

namespace Porvan {

void RegisterShellTypes(Engine::TypeRegistry& types) {
    // The classes come from several namespaces, but the registered names carry none, so they have
    // to differ by the short name alone.
    types.Add<OstrelProjectInstaller>("OstrelProjectInstaller");
    types.Add<ZSystem::GameState::OstrelGameProjectInstaller>("OstrelGameProjectInstaller");
    types.Add<OstrelAfterSceneInstaller>("OstrelAfterSceneInstaller");
    types.Add<OstrelScript::OstrelMenuInstaller>("OstrelMenuInstaller");
    types.Add<OstrelScript::OstrelDioramaInstaller>("OstrelDioramaInstaller");
    types.Add<OstrelScript::MenuSettings>("MenuSettings");
    types.Add<Ads::AdSettings>("AdSettings");

    types.Add<Init::GameInit>("GameInit");
    // No platform condition surrounds this entry or PlayGamesInitIos, so both names are registered
    // wherever this code is built.
    types.Add<ios::ATTBehaviour>("ATTBehaviour");
    types.Add<Init::OstrelConsentForm>("OstrelConsentForm");
    types.Add<Init::AdmobInit>("AdmobInit");
    types.Add<Init::AssetBundleInit>("AssetBundleInit");
    types.Add<Init::BackendInit>("BackendInit");
    types.Add<Init::PlayGamesInit>("PlayGamesInit");
    types.Add<Init::PlayGamesInitIos>("PlayGamesInitIos");
    types.Add<Init::QualityTesterBehaviour>("QualityTesterBehaviour");
    types.Add<Init::PlatformServicesInit>("PlatformServicesInit");

    types.Add<Menu::LoadScreenBehaviour>("LoadScreenBehaviour");
    types.Add<LevelSave::LevelSaveIndicatorBehaviour>("LevelSaveIndicatorBehaviour");
    types.Add<LevelSave::LevelSaveTest>("LevelSaveTest");
    // The types added by this call are listed in its own area, not here; the same goes for the
    // record and report calls below.
    Menu::RegisterLevelSelectTypes(types);
    PlayRecorder::RegisterRecordTypes(types);
    // Added apart from RegisterRecordTypes, although both belong to the same namespace.
    types.Add<PlayRecorder::RecordPlayerBehaviour>("RecordPlayerBehaviour");
    // The class is in `Menu`, while the header of that name is included from the PlayRecorder
    // folder.
    types.Add<Menu::DisplayTapBehaviour>("DisplayTapBehaviour");
    Report::RegisterReportTypes(types);
}

}
