/*
 * Ties the component classes of this layer to the names that files use for them, and chains in the
 * registration of the other layers. The names carry no namespace although the classes come from
 * several, so a new one must differ from those already taken.
 */
#include "Quenby/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Types.h"
#include "Porvan/Types.h"
#include "Quenby/Debug/Cheats.h"
#include "Quenby/Debug/PhotoListSetup.h"
#include "Quenby/Debug/SaveInspectorBehaviour.h"
#include "Quenby/Debug/Screenshot.h"
#include "Quenby/Figures/DisplacementTextureEncoder.h"
#include "Quenby/Figures/ForceFieldTestBehaviour.h"
#include "Quenby/Figures/LissajousCurve.h"
#include "Quenby/OstrelFernwayProjectInstaller.h"
#include "Quenby/Performance/FPSCounter.h"
#include "Quenby/Performance/ScenarioSequencer.h"
#include "Quenby/Performance/Switchers.h"
#include "Quenby/SceneTools/Cleaners.h"
#include "Quenby/SceneTools/DebugSceneSaveNormalizer.h"
#include "ZView/Types.h"

namespace Quenby {

void RegisterTypes(Engine::TypeRegistry& types) {
    // The string is what files refer to. The C++ class can be renamed or moved to another
    // namespace, but changing the string cuts off the files that use it.
    types.Add<ZSystem::GameState::OstrelFernwayProjectInstaller>("OstrelFernwayProjectInstaller");

    types.Add<Porvan::Menu::CheatBehaviour>("CheatBehaviour");
    types.Add<Porvan::Dbg::DebugOpenLevelsBehaviour>("DebugOpenLevelsBehaviour");
    types.Add<Porvan::Menu::SaveInspectorBehaviour>("SaveInspectorBehaviour");
    types.Add<PhotoListSetup>("PhotoListSetup");
    types.Add<Screenshot>("Screenshot");

    types.Add<OstrelGames::DisplacementTextureEncoder>("DisplacementTextureEncoder");
    types.Add<Porvan::Effects::ForceFieldTestBehaviour>("ForceFieldTestBehaviour");
    types.Add<LissajousCurve>("LissajousCurve");

    types.Add<FPSCounter>("FPSCounter");
    types.Add<TargetFpsSwitcher>("TargetFpsSwitcher");
    types.Add<SceneSwitcher>("SceneSwitcher");
    // This has to match the files letter for letter, so the spelling stays.
    types.Add<ChageFov>("ChageFov");
    // `Scenario` has a `Describe` too but is not listed, being a plain struct inside this
    // component's list and not a component itself.
    types.Add<ScenarioSequencer>("ScenarioSequencer");
    types.Add<PostProcessingVolume>("PostProcessingVolume");

    types.Add<Porvan::Dbg::DebugSceneSaveNormalizer>("DebugSceneSaveNormalizer");
    types.Add<Porvan::Dbg::SceneObjectCleanerBehaviour>("SceneObjectCleanerBehaviour");
    types.Add<Porvan::Dbg::InactiveSceneObjectCleanerBehaviour>("InactiveSceneObjectCleanerBehaviour");
}

void RegisterGameTypes(Engine::TypeRegistry& types) {
    // The other layers go first and this one last. A new layer needs its own call here, or files
    // cannot name its classes.
    OstrelScript::RegisterTypes(types);
    ZView::RegisterTypes(types);
    Porvan::RegisterTypes(types);
    // Without a qualifier this is the function above, for this layer alone.
    RegisterTypes(types);
}

}
