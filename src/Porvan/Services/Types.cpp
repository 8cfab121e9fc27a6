/*
 * Adds the achievement watchers and the offline timer to the type registry. The names are separate
 * texts, so renaming a class leaves its registered name unchanged.
 */
#include "Porvan/Services/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Porvan/Services/AchievementWatchers.h"
#include "Porvan/Services/OfflineEnergyTimer.h"

namespace Porvan::Services {

void RegisterServiceTypes(Engine::TypeRegistry& types) {
    types.Add<BeaverAchivBehaviour>("BeaverAchivBehaviour");
    types.Add<MarskmanAchivBehaviour>("MarskmanAchivBehaviour");
    types.Add<GrantNonGrantedAchievBehaviour>("GrantNonGrantedAchievBehaviour");
    types.Add<OfflineEnergyTimer>("OfflineEnergyTimer");
}

}
