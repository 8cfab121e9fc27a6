/*
 * Holds the start-up services for consent, ads, level bundles, the backend, sign-in and online
 * services. In Init each one either becomes ready at once or starts work that ends later, in a
 * callback, a task or a button click. The result is reported through the shared state field,
 * except for the bundle, which asks its loader. The boot polls that result, so a service that
 * never sets it holds the start until its time-out, or for ever if it has none.
 */
#include "Porvan/Init/StartupServices.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Services/IBackend.h"
#include "Engine/Services/IGamesService.h"
#include "Engine/Services/IOnlineServices.h"
#include "OstrelScript/CloudSave/GoogleCloudSave.h"
#include "OstrelScript/IAdmobProvider.h"
#include "Porvan/Ads/ConsentManager.h"
#include "Porvan/Services/IBundleSceneLoader.h"
#include "Porvan/Settings/LocalStorage.h"

using namespace Engine;

namespace Porvan::ios {

void ATTBehaviour::OnCreate() {
    scenes->KeepAcrossScenes(Owner());
}

void ATTBehaviour::Init() {
    Log::Info("The tracking authorisation was not checked: the platform is not iOS");
    state = Porvan::Init::StartupState::Ready;
}

void ATTBehaviour::AuthorizationTrackingReceived(int /*status*/) {
    state = Porvan::Init::StartupState::Ready;
}

}

namespace Porvan::Init {

using Ads::ConsentStatus;
using OstrelScript::LogSys;
namespace ZLog = OstrelScript::ZLog;

void OstrelConsentForm::Describe(Type<OstrelConsentForm>& type) {
    type.Method("Show", &OstrelConsentForm::Show)
        .Method("Accept", &OstrelConsentForm::Accept)
        .Method("Decline", &OstrelConsentForm::Decline);
}

// Without a known answer the state stays NotReady and the dialog appears. This service has no
// time-out, so the start waits for Accept or Decline.
void OstrelConsentForm::Init() {
    if (consentManager->GetConsentStatus() == ConsentStatus::Unknown)
        Show();
    else
        state = StartupState::Ready;
}

void OstrelConsentForm::Accept() {
    Answer(ConsentStatus::Personalized);
}

void OstrelConsentForm::Decline() {
    Answer(ConsentStatus::NonPersonalized);
}

// Both answers let the start go on, and both replace Unknown, so that a later Init does not show
// the dialog again.
void OstrelConsentForm::Answer(ConsentStatus status) {
    state = StartupState::Ready;
    consentManager->SetConsentStatus(status);
    Owner().SetActive(false);
}

void AdmobInit::Init() {
    // The answer may come after the boot scene is gone.
    admobProvider->Initialize([self = Handle<AdmobInit>(*this)] {
        if (self)
            self->state = StartupState::Ready;
    });
}

void AssetBundleInit::Init() {
    StartRoutine(bundleLoader->LoadBundle("levels"));
}

// Reads the loader instead of state and has no Fail: a bundle that does not load ends in the
// time-out of 10 seconds.
StartupState AssetBundleInit::IsReady() const {
    return bundleLoader->IsLoaded() ? StartupState::Ready : StartupState::NotReady;
}

void BackendInit::Construct(IBackend& hosted, IAnalytics& events, SceneManager& sceneManager) {
    backend = &hosted;
    analytics = &events;
    scenes = &sceneManager;
}

void BackendInit::Init() {
    state = StartupState::NotReady;
    // The connection is a member that OnDestroy resets, so this object has to stay alive for
    // events to go on reaching the analytics.
    scenes->KeepAcrossScenes(Owner());
    Connect();
}

// Init does not await this task, so a failure is caught here and handed on as Fail. The connection
// is made before the state becomes Ready; after a failure there is none.
Task<> BackendInit::Connect() {
    try {
        co_await backend->CheckDependencies();
        connection.emplace(*analytics);
        state = StartupState::Ready;
    } catch (const std::exception& status) {
        state = StartupState::Fail;
        ZLog::Log(LogSys::Init, fmt::format("Could not resolve all dependencies of the backend: {}", status.what()));
    }
}

bool GamesSignIn::WasDeclined() const {
    return storage->DeclinedPlayGames();
}

void GamesSignIn::SetDeclined() {
    storage->SetDeclinedPlayGames(true);
}

void PlayGamesInit::Construct(LocalStorage& preferences, IGamesService& gamesService,
                              OstrelScript::CloudSave::GoogleCloudSave& cloud) {
    // Sets storage, which WasDeclined and the sign-in callback both use, so it has to run before
    // Init.
    GamesSignIn::Construct(preferences);
    games = &gamesService;
    cloudSave = &cloud;
}

void PlayGamesInit::Init() {
    ZLog::Log(LogSys::PlayGames, "Start Initialization (Android)");
    Authenticate();
}

// An earlier decline skips the sign-in and is ready at once. Otherwise the answer, yes or no,
// makes the service ready, and the start does not wait for the cloud save to load. An answer of no
// is stored, which is what makes the next start take the short way.
void PlayGamesInit::Authenticate() {
    if (WasDeclined()) {
        ZLog::Log(LogSys::PlayGames, "Login was declined previously, skipping...");
        state = StartupState::Ready;
        return;
    }
    // An answer that comes after the boot scene is gone still counts, so it relies on the project's services alone.
    games->SignIn().Then([self = Handle<PlayGamesInit>(*this), preferences = storage, cloud = cloudSave](bool success) {
        if (self)
            self->state = StartupState::Ready;
        if (success) {
            ZLog::Log(LogSys::PlayGames, "Logged to Social Platform");
            cloud->Init();
            // Loading comes after the cloud save's own Init, and both run only for a signed-in
            // player.
            cloud->Load();
        } else {
            preferences->SetDeclinedPlayGames(true);
            ZLog::Log(LogSys::PlayGames, "Login declined, skipping...");
        }
    });
}

void PlayGamesInitIos::Init() {
    ZLog::Log(LogSys::PlayGames, "Skipping... (not iOS)");
    state = StartupState::Ready;
}

void PlatformServicesInit::Describe(Type<PlatformServicesInit>& type) {
    type.Field("environment", &PlatformServicesInit::environment);
}

void PlatformServicesInit::Init() {
    Connect();
}

// As with the backend, an exception becomes Fail here, since Init does not wait for the task. The
// boot then logs the failure and goes on without these services.
Task<> PlatformServicesInit::Connect() {
    try {
        co_await services->Initialize(environment);
        state = StartupState::Ready;
    } catch (const std::exception& exception) {
        state = StartupState::Fail;
        Log::Error(*this, "{}", exception.what());
    }
}

}
