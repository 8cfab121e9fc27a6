#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "OstrelScript/Audio/SoundAssets.h"
#include "OstrelScript/Services/EscService.h"

// Small components that any screen may carry.

namespace Engine {
class Assets;
class Text;
}

namespace OstrelScript::Audio {
class MultiTrackSoundPlayer;
class SoundPlayer;
}

namespace Porvan::Menu {

/// Lets the back key deactivate its object.
class DeactivateOnBackButton final : public Engine::Component, public OstrelScript::Services::IEscProvider {
public:
    void Construct(OstrelScript::Services::EscService& esc) { escService = &esc; }

    bool CanGoBack() const override { return Owner().IsActiveInHierarchy(); }
    void GoBack() override;

private:
    void OnEnable() override { escService->Provide(*this); }
    void OnDisable() override;

    OstrelScript::Services::EscService* escService = nullptr;
    bool wentBack = false;
};

/// Deactivates its object `delay` seconds after it was enabled.
class DeactivateOnTime final : public Engine::Component {
public:
    static void Describe(Engine::Type<DeactivateOnTime>& type);

private:
    void OnEnable() override { timer = delay; }
    void OnUpdate() override;

    float delay = 1;
    float timer = 0;
};

enum class Platform { Android, iOS, Desktop };

/// Shows an object on one platform only.
class PlatformSetActive final : public Engine::Component {
public:
    static void Describe(Engine::Type<PlatformSetActive>& type);

    void Construct() { ActivatePlatform(activePlatform); }
    void ActivatePlatform(Platform platform) { activeOnPlatform->SetActive(platform == CurrentPlatform()); }
    /// The desktop window stands in for that phone.
    static Platform CurrentPlatform() { return Platform::Android; }

private:
    Engine::Handle<Engine::SceneObject> activeOnPlatform;
    Platform activePlatform = Platform::Android;
};

class PlaySoundBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<PlaySoundBehaviour>& type);

    void Construct(OstrelScript::Audio::SoundPlayer& player) { soundPlayer = &player; }
    void PlaySound();

private:
    Engine::Handle<OstrelScript::Audio::SoundClipAsset> soundClipAsset;

    OstrelScript::Audio::SoundPlayer* soundPlayer = nullptr;
};

/// Plays its sound for every button and toggle below it, so that none of them has to name it.
class ClickSounds final : public PlaySoundBehaviour {
    void OnStart() override;

    Engine::Subscriptions clicks;
};

class PlayTrackBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayTrackBehaviour>& type);

    void Construct(OstrelScript::Audio::MultiTrackSoundPlayer& player) { soundPlayer = &player; }
    void PlayTrack();
    void StopTrack();

private:
    void OnStart() override;

    OstrelScript::Instructions::Audio::SoundTrackData soundTrack;
    bool playOnStart = false;

    OstrelScript::Audio::MultiTrackSoundPlayer* soundPlayer = nullptr;
};

/// Drops its object to a world height of 0 whenever it is enabled.
class PositionResetBehaviour final : public Engine::Component {
    void OnEnable() override;
};

class VersionDisplayBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<VersionDisplayBehaviour>& type);

    void Construct(Engine::Assets& content) { assets = &content; }

private:
    void OnStart() override;

    Engine::Handle<Engine::Text> versionText;

    Engine::Assets* assets = nullptr;
};

}
