#include "Porvan/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Porvan/Hints/HintBindings.h"
#include "Porvan/Installers/OstrelScriptInstaller.h"
#include "Porvan/MenuBindings.h"
#include "Porvan/Photocamera/PhotoListUI.h"
#include "Porvan/PlayerBindings.h"
#include "Porvan/ShellTypes.h"

namespace Porvan {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterPlayerTypes(types);
    RegisterShellTypes(types);
    RegisterMenuTypes(types);
    types.Add<OstrelScript::OstrelScriptInstaller>("OstrelScriptInstaller");
    Hints::RegisterHintSetupTypes(types);
    types.Add<Photocamera::PhotoListUI>("PhotoListUI");
}

}
