/*
 * Adds the settings panel and the two display components to the type registry, each under its
 * class name without the namespace.
 */
#include "Porvan/Settings/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Porvan/Settings/DisplayBehaviours.h"
#include "Porvan/Settings/SettingsBehaviour.h"

namespace Porvan {

void RegisterSettingsTypes(Engine::TypeRegistry& types) {
    types.Add<SettingsBehaviour>("SettingsBehaviour");
    types.Add<QualityActivBehaviour>("QualityActivBehaviour");
    types.Add<CanvasCameraSetterBehaviour>("CanvasCameraSetterBehaviour");
}

}
