/*
 * Sets up what the whole project shares, rather than one scene. InstallBindings applies the
 * frame-rate options first, then binds the global services group by group, and the photo services
 * last. The small functions split one long list by subject, and their settings come from the
 * fields that Describe registers.
 */
#include "Porvan/Installers/OstrelProjectInstaller.h"

#include "Engine/Assets/Template.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/LevelSave/FileManager.h"
#include "OstrelScript/Services/AchievementService.h"
#include "OstrelScript/WorldBindings.h"
#include "Porvan/Ads/AdRewardProviderBehaviour.h"
#include "Porvan/Ads/AdSettings.h"
#include "Porvan/Ads/AdmobProvider.h"
#include "Porvan/Ads/ConsentManager.h"
#include "Porvan/Energy/EnergySettings.h"
#include "Porvan/Installers/MenuBindings.h"
#include "Porvan/Installers/PlayerBindings.h"
#include "Porvan/LevelSave/PlayRecordSaveToFile.h"
#include "Porvan/Menu/Links.h"
#include "Porvan/Menu/LoadScreenBehaviour.h"
#include "Porvan/Menu/Overlays.h"
#include "Porvan/Photocamera/PhotoListManager.h"
#include "Porvan/PlayRecorder/PlayRecorderService.h"
#include "Porvan/Report/CloudReportBehaviour.h"
#include "Porvan/ReportLog/LogReporter.h"

namespace Porvan {

using Engine::Container;

// `setFPS` and `showFPS` are separate switches: one applies `fps`, the other shows the counter.
void OstrelProjectInstaller::Describe(Engine::Type<OstrelProjectInstaller>& type) {
    type.Field("fps", &OstrelProjectInstaller::fps)
        .Field("setFPS", &OstrelProjectInstaller::setFPS)
        .Field("showFPS", &OstrelProjectInstaller::showFPS)
        .Field("fpsCounter", &OstrelProjectInstaller::fpsCounter)
        .Field("loadScreenTemplate", &OstrelProjectInstaller::loadScreenTemplate)
        .Field("activityIndicatorBehaviour", &OstrelProjectInstaller::activityIndicatorBehaviour)
        .Field("errorMessagesPopup", &OstrelProjectInstaller::errorMessagesPopup)
        .Field("hideCoins", &OstrelProjectInstaller::hideCoins)
        .Field("coinsDisplay", &OstrelProjectInstaller::coinsDisplay)
        .Field("links", &OstrelProjectInstaller::links)
        .Field("achievementAssets", &OstrelProjectInstaller::achievementAssets)
        .Field("energySettings", &OstrelProjectInstaller::energySettings)
        .Field("audioMixer", &OstrelProjectInstaller::audioMixer)
        .Field("reportTemplate", &OstrelProjectInstaller::reportTemplate)
        .Field("adSettings", &OstrelProjectInstaller::adSettings);
}

void OstrelProjectInstaller::InstallBindings(Container& container) {
    Engine::Log::Info("Setting up project dependencies");
    FPSBinding(container);
    GlobalManagers(container);
    BindPhoto(container);
}

// Runs before this installer has bound anything, so Engine::Screen must already be resolvable from
// the container. With `setFPS` off, `fps` is ignored and the frame rate isn't touched here.
void OstrelProjectInstaller::FPSBinding(Container& container) {
    if (setFPS)
        container.Resolve<Engine::Screen>().SetTargetFrameRate(fps);
    // The counter is dereferenced only when it is shown, so `fpsCounter` may stay empty while
    // `showFPS` is off.
    if (showFPS)
        GetScene().Instantiate(*fpsCounter);
}

void OstrelProjectInstaller::GlobalManagers(Container& container) {
    // First, so that it hears the others start.
    container.Bind<ReportLog::LogReporter>();
    // New services belong below the log reporter, or it would miss their start.
    container.Bind<OstrelScript::LevelSave::FileManager>();
    container.BindTemplate<Menu::LoadScreenBehaviour>(loadScreenTemplate);
    // Both assets are dereferenced here without a test, as are the audio mixer, the links and the
    // ad settings further on. All five must be set, whichever switches are on.
    BindPlayerServices(container, *achievementAssets, *energySettings);
    BindAds(container);
    container.Bind<LevelSave::PlayRecordSaveToFile>();
    container.Bind<PlayRecorder::PlayRecorderService, OstrelScript::PlayRecorder::IPlayRecorder>();
    OstrelScript::BindAudio(container, *audioMixer);
    BindReports(container);
    BindMenus(container);
}

// The indicator and the popup are passed on as handles, not dereferenced here.
void OstrelProjectInstaller::BindMenus(Container& container) {
    container.BindTemplate<Menu::ActivityIndicatorBehaviour>(activityIndicatorBehaviour);
    container.BindTemplate<IErrorMessagePopup>(errorMessagesPopup);
    // The project-wide `hideCoins` switch takes effect here, by choosing which currency display
    // gets bound.
    BindCurrencyDisplay(container, coinsDisplay, hideCoins);
    // Bound next to OpenLinks, so that the link data and the class that goes with it stay
    // together.
    container.BindInstance(*links);
    container.Bind<Menu::OpenLinks>();
}

// The environment is bound before the report template, which is the only one of the two marked
// Eager.
void OstrelProjectInstaller::BindReports(Container& container) {
    container.Bind<Report::ReportEnvironment>();
    container.BindTemplate<Report::CloudReportBehaviour>(reportTemplate).Eager();
}

// Both photo services are marked Eager. The list manager is bound under its interface, and
// PhotoTaker as itself.
void OstrelProjectInstaller::BindPhoto(Container& container) {
    container.Bind<Photocamera::PhotoTaker>().Eager();
    container.Bind<Photocamera::PhotoListManager, Photocamera::IPhotoListManager>().Eager();
}

// The settings go in first, ahead of the consent, reward and provider classes. Of these bindings,
// only the reward component at the end is marked Eager.
void OstrelProjectInstaller::BindAds(Container& container) {
    container.BindInstance(*adSettings);
    container.Bind<Ads::ConsentManager>();
    container.Bind<Ads::AdRewards>();
    // Bound behind IAdmobProvider, so another provider can take its place here without a change to
    // code that asks for the interface.
    container.Bind<Ads::AdmobProvider, Ads::IAdmobProvider>();
    container.BindComponent<Ads::AdRewardProviderBehaviour>().Eager();
}

}
