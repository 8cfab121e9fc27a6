#pragma once

#include "Engine/Tasks/Task.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Init/StartupBehaviour.h"

namespace Engine {
class IBackend;
class IGamesService;
class IOnlineServices;
class SceneManager;
}

namespace OstrelScript::CloudSave {
class GoogleCloudSave;
}

namespace Porvan {
class LocalStorage;
}

namespace Porvan::Ads {
class ConsentManager;
enum class ConsentStatus;
class IAdmobProvider;
}

namespace Porvan::Services {
class IBundleSceneLoader;
}

namespace Porvan::ios {

/// The tracking prompt of the other mobile platform; here there is none.
class ATTBehaviour final : public Init::StartupBehaviour {
public:
    ATTBehaviour() : StartupBehaviour(NoTimeOut) {}

    void Construct(Engine::SceneManager& sceneManager) { scenes = &sceneManager; }
    void Init() override;
    void AuthorizationTrackingReceived(int status);

private:
    void OnCreate() override;

    Engine::SceneManager* scenes = nullptr;
};

}

namespace Porvan::Init {

/// Asks once whether ads may be personalised. It sits on the dialog's root, which starts inactive.
class OstrelConsentForm final : public StartupBehaviour {
public:
    OstrelConsentForm() : StartupBehaviour(NoTimeOut) {}

    static void Describe(Engine::Type<OstrelConsentForm>& type);
    void Construct(Ads::ConsentManager& consent) { consentManager = &consent; }
    void Init() override;

    void Show() { Owner().SetActive(true); }
    void Accept();
    void Decline();

private:
    void Answer(Ads::ConsentStatus status);

    Ads::ConsentManager* consentManager = nullptr;
};

/// Comes after the consent form, whose answer the ad service is told.
class AdmobInit final : public StartupBehaviour {
public:
    AdmobInit() : StartupBehaviour(5) {}

    void Construct(Ads::IAdmobProvider& provider) { admobProvider = &provider; }
    void Init() override;
    void BypassAdmob() { state = StartupState::Ready; }

private:
    Ads::IAdmobProvider* admobProvider = nullptr;
};

/// For a build whose levels come in a bundle, and which binds a loader for it.
class AssetBundleInit final : public StartupBehaviour {
public:
    AssetBundleInit() : StartupBehaviour(10) {}

    void Construct(Services::IBundleSceneLoader& loader) { bundleLoader = &loader; }
    void Init() override;
    StartupState IsReady() const override;

private:
    Services::IBundleSceneLoader* bundleLoader = nullptr;
};

/// Connects `ZLog` to the analytics, and outlives the boot scene to keep it so.
class BackendInit final : public StartupBehaviour {
public:
    BackendInit() : StartupBehaviour(5) {}

    void Construct(Engine::IBackend& hosted, Engine::IAnalytics& events, Engine::SceneManager& sceneManager);
    void Init() override;

private:
    Engine::Task<> Connect();
    void OnDestroy() override { connection.reset(); }

    Engine::IBackend* backend = nullptr;
    Engine::IAnalytics* analytics = nullptr;
    Engine::SceneManager* scenes = nullptr;
    std::optional<OstrelScript::ZLog::BackendConnection> connection;
};

/// What the sign-ins of both mobile platforms share.
class GamesSignIn : public StartupBehaviour {
public:
    GamesSignIn() : StartupBehaviour(30) {}

    void Construct(LocalStorage& preferences) { storage = &preferences; }
    bool WasDeclined() const;
    void SetDeclined();

protected:
    LocalStorage* storage = nullptr;
};

/// Signs in and fetches the cloud save. A sign-in that fails is not tried at later starts.
class PlayGamesInit final : public GamesSignIn {
public:
    void Construct(LocalStorage& preferences, Engine::IGamesService& gamesService,
                   OstrelScript::CloudSave::GoogleCloudSave& cloud);
    void Init() override;
    void Authenticate();

private:
    Engine::IGamesService* games = nullptr;
    OstrelScript::CloudSave::GoogleCloudSave* cloudSave = nullptr;
};

class PlayGamesInitIos final : public GamesSignIn {
public:
    void Init() override;
};

class PlatformServicesInit final : public StartupBehaviour {
public:
    PlatformServicesInit() : StartupBehaviour(5) {}

    static void Describe(Engine::Type<PlatformServicesInit>& type);
    void Construct(Engine::IOnlineServices& online) { services = &online; }
    void Init() override;

    std::string environment = "production";

private:
    Engine::Task<> Connect();

    Engine::IOnlineServices* services = nullptr;
};

}
