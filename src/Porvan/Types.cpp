/*
 * Enters classes of the game in the engine's type registry, each under a text name. The single
 * entry point first hands the registry to the register functions of separate areas, and then adds
 * directly the classes listed at its end. It keeps no state of its own; its whole effect lands in
 * the registry passed in.
 */
#include "Porvan/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Porvan/Ads/AdSettings.h"
#include "Porvan/Audio/VolumeSettings.h"
#include "Porvan/Energy/Types.h"
#include "Porvan/Hints/HintBindings.h"
#include "Porvan/Init/Types.h"
#include "Porvan/Installers/Types.h"
#include "Porvan/LevelSave/SaveBehaviours.h"
#include "Porvan/LevelSelect/Types.h"
#include "Porvan/Menu/Types.h"
#include "Porvan/Photocamera/PhotoListUI.h"
#include "Porvan/PlayRecorder/DisplayTapBehaviour.h"
#include "Porvan/PlayRecorder/RecordEvents.h"
#include "Porvan/PlayRecorder/RecordPlayerBehaviour.h"
#include "Porvan/Report/CloudReportBehaviour.h"
#include "Porvan/Services/Types.h"
#include "Porvan/Settings/Types.h"
#include "Porvan/Text/FloatingTextBehaviour.h"

namespace Porvan {

void RegisterTypes(Engine::TypeRegistry& types) {
    Energy::RegisterEnergyTypes(types);
    Hints::RegisterHintSetupTypes(types);
    Init::RegisterStartupTypes(types);
    RegisterInstallerTypes(types);
    Menu::RegisterLevelSelectTypes(types);
    Menu::RegisterMenuTypes(types);
    PlayRecorder::RegisterRecordTypes(types);
    Report::RegisterReportTypes(types);
    Services::RegisterServiceTypes(types);
    RegisterSettingsTypes(types);

    // The text is the class name without its namespace, so Ads::AdSettings goes in as plain
    // AdSettings. Renaming a class leaves its registered name as it was until the text is changed
    // too.
    types.Add<Ads::AdSettings>("AdSettings");
    types.Add<Audio::VolumeLoadBehaviour>("VolumeLoadBehaviour");
    types.Add<Audio::VolumeSettingsBehaviour>("VolumeSettingsBehaviour");
    types.Add<LevelSave::LevelSaveIndicatorBehaviour>("LevelSaveIndicatorBehaviour");
    types.Add<LevelSave::LevelSaveTest>("LevelSaveTest");
    types.Add<Menu::DisplayTapBehaviour>("DisplayTapBehaviour");
    types.Add<Photocamera::PhotoListUI>("PhotoListUI");
    types.Add<PlayRecorder::RecordPlayerBehaviour>("RecordPlayerBehaviour");
    types.Add<Text::FloatingTextBehaviour>("FloatingTextBehaviour");
}

}
