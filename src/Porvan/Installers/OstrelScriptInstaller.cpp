#include "Porvan/Installers/OstrelScriptInstaller.h"

#include "Engine/Reflection/Type.h"
#include "OstrelScript/ScriptBindings.h"
#include "OstrelScript/Text/FloatingChoiceService.h"
#include "Porvan/Installers/StandIns.h"

namespace OstrelScript {

using Engine::Container;

void OstrelScriptInstaller::Describe([[maybe_unused]] Engine::Type<OstrelScriptInstaller>& type) {}

void OstrelScriptInstaller::InstallBindings(Container& container) {
    Engine::Log::Info("Loading OstrelScriptInstaller");

    // Services start, tick and load in this order.
    BindScriptServices(container);
    BindText(container);
    BindView(container);
    BindOverrides(container);
    BindRecorder(container);
}

void OstrelScriptInstaller::BindView(Container& container) {
    container.Bind<StandIns::TriggerEnabler>();
}

void OstrelScriptInstaller::BindText(Container& container) {
    container.Bind<StandIns::FloatingText, IFloatingText>().Eager();
    container.Bind<Text::FloatingChoiceService>().Eager();
}

void OstrelScriptInstaller::BindOverrides(Container& container) {
    BindInputOverrides(container);
}

void OstrelScriptInstaller::BindRecorder(Container& container) {
    container.Bind<StandIns::Recorder, PlayRecorder::IPlayRecorder>();
}

}
