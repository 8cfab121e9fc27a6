/*
 * Binds the services that hold the player's settings, progress, energy and saves into one
 * container. The two asset objects come from the caller and are bound as instances, while the
 * container makes the rest. Most bindings wait for a first request; the energy timer and the save
 * manager are eager.
 */
#include "Porvan/Installers/PlayerBindings.h"

#include "Engine/Container/Container.h"
#include "OstrelScript/CloudSave/AppleCloudSave.h"
#include "OstrelScript/CloudSave/GoogleCloudSave.h"
#include "Porvan/Audio/VolumeSettings.h"
#include "Porvan/Energy/EnergyManager.h"
#include "Porvan/Energy/IEnergyTimer.h"
#include "Porvan/Save/CardCollection.h"
#include "Porvan/Save/EncryptedFileManager.h"
#include "Porvan/Save/PersistJsonFile.h"
#include "Porvan/Save/ProgressManager.h"
#include "Porvan/Save/SaveManager.h"
#include "Porvan/Services/LevelAccess.h"
#include "Porvan/Settings/FpsSettings.h"
#include "Porvan/Settings/LocalStorage.h"

namespace Porvan {

using namespace OstrelScript::CloudSave;
using OstrelScript::Instructions::Cards::ICardCollection;
using OstrelScript::Services::AchievementService;
using OstrelScript::Services::IProgressManager;

// Both references must outlive the container's use of them, since the services work with the
// caller's objects.
void BindPlayerServices(Engine::Container& container, OstrelScript::Services::AchievementAssets& achievementAssets,
                        Energy::EnergySettings& energySettings) {
    container.Bind<LocalStorage>();
    container.Bind<FpsSettings>();
    container.Bind<Audio::VolumeSettings>();

    container.BindInstance(achievementAssets);
    container.BindInstance(energySettings);
    container.Bind<AchievementService>();
    container.Bind<Services::LevelAccess>();
    // Found under the class and under the interface; the card collection below follows the same
    // pattern.
    container.Bind<Save::ProgressManager, Save::ProgressManager, IProgressManager>();
    container.Bind<CardCollection, CardCollection, ICardCollection>();
    // Offered through the interface alone, so a constructor must ask for IEnergyManager and not
    // for the class.
    container.Bind<Energy::EnergyManager, Energy::IEnergyManager>();
    container.Bind<Energy::DummyEnergyTimer, Energy::IEnergyTimer>().Eager();

    container.Bind<Save::EncryptedFileManager>();
    container.Bind<Save::PersistJsonFile, Save::IPersistData>();
    // Also found only by its interface, and made at the start even if no other service asks for
    // it.
    container.Bind<Save::SaveManager, ISaveManager>().Eager();
    container.Bind<GoogleCloudSave>();
    container.Bind<AppleCloudSave>();
}

}
