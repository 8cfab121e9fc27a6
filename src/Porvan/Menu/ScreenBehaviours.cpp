/*
 * Gives screens small behaviours that work independently: switching an object off by back key or
 * timer, playing sounds and tracks, resetting a height and showing the version. They act from
 * their enable, start, update and disable hooks or from a method that a button can call. Those
 * that need a service get it in `Construct`, which has to come before the hook or method that uses
 * it. `ClickSounds` builds on `PlaySoundBehaviour` and connects its `PlaySound` to the controls
 * below it.
 */
#include "Porvan/Menu/ScreenBehaviours.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/Toggle.h"
#include "OstrelScript/Audio/SoundPlayer.h"
#include "OstrelScript/BuildVersion.h"
#include "OstrelScript/ZLog.h"

namespace Porvan::Menu {

using namespace Engine;

void DeactivateOnBackButton::GoBack() {
    // Set before deactivating, because that leads to `OnDisable`, which reads the flag to tell the
    // back key from other causes.
    wentBack = true;
    Owner().SetActive(false);
}

// Reading the flag also resets it, so the next time the object is enabled starts afresh.
void DeactivateOnBackButton::OnDisable() {
    // The back key takes it off the stack itself.
    if (!std::exchange(wentBack, false))
        escService->Remove(*this);
}

void DeactivateOnTime::Describe(Type<DeactivateOnTime>& type) {
    type.Field("delay", &DeactivateOnTime::delay);
}

void DeactivateOnTime::OnUpdate() {
    // `OnEnable` refills the timer, so each activation gets the full delay. With a delay of 1 and
    // frames of 0.4 s it goes 0.6, 0.2, -0.2, and the object goes off on the third update.
    timer -= GetTime().DeltaTime();
    if (timer <= 0)
        Owner().SetActive(false);
}

void PlatformSetActive::Describe(Type<PlatformSetActive>& type) {
    type.Field("activeOnPlatform", &PlatformSetActive::activeOnPlatform)
        .Field("activePlatform", &PlatformSetActive::activePlatform);
}

void PlaySoundBehaviour::Describe(Type<PlaySoundBehaviour>& type) {
    type.Field("soundClipAsset", &PlaySoundBehaviour::soundClipAsset)
        .Method("PlaySound", &PlaySoundBehaviour::PlaySound);
}

void PlaySoundBehaviour::PlaySound() {
    // Needs both the player and an assigned clip, as neither is tested.
    soundPlayer->PlaySound(*soundClipAsset);
}

void ClickSounds::OnStart() {
    // A control belongs to the one `ClickSounds` that this lookup returns, so with one nested in
    // another a tap does not play both sounds.
    const auto isOwn = [this](const Component* control) {
        return control->Owner().GetComponentInParent<ClickSounds>() == this;
    };
    // The search runs once, so inactive controls are included: a panel shown later would otherwise
    // stay silent. Controls created after the start are not picked up.
    for (Button* button : Owner().GetComponentsInChildren<Button>(Inactive::Include)) {
        if (isOwn(button))
            clicks.push_back(button->OnClick.Subscribe([this] { PlaySound(); }));
    }
    for (Toggle* toggle : Owner().GetComponentsInChildren<Toggle>(Inactive::Include)) {
        if (!isOwn(toggle))
            continue;
        // One tap also switches off the rest of a group.
        clicks.push_back(toggle->OnValueChanged.Subscribe([this](bool isOn) {
            // Switching off a toggle is therefore silent even when it stands alone.
            if (isOn)
                PlaySound();
        }));
    }
}

void PlayTrackBehaviour::Describe(Type<PlayTrackBehaviour>& type) {
    type.Field("soundTrack", &PlayTrackBehaviour::soundTrack)
        .Field("playOnStart", &PlayTrackBehaviour::playOnStart)
        .Method("PlayTrack", &PlayTrackBehaviour::PlayTrack)
        .Method("StopTrack", &PlayTrackBehaviour::StopTrack);
}

void PlayTrackBehaviour::PlayTrack() {
    soundPlayer->Play(soundTrack);
}

void PlayTrackBehaviour::StopTrack() {
    // Stopping goes by the track alone, while playing takes the whole `soundTrack`.
    soundPlayer->Stop(soundTrack.Track);
}

void PlayTrackBehaviour::OnStart() {
    if (playOnStart)
        PlayTrack();
}

void PositionResetBehaviour::OnEnable() {
    // The position is written as a whole, so x and z are read first and put back: (3, 5, 2)
    // becomes (3, 0, 2).
    const Vector3 position = GetTransform().Position();
    GetTransform().SetPosition({position.x, 0, position.z});
}

void VersionDisplayBehaviour::Describe(Type<VersionDisplayBehaviour>& type) {
    type.Field("versionText", &VersionDisplayBehaviour::versionText);
}

void VersionDisplayBehaviour::OnStart() {
    // An application version of 1.2 and a build of 34 read "v. 1.2.34". The user property below
    // gets the application version without the build.
    versionText->SetText(fmt::format("v. {}.{}", Dbg::ApplicationVersion, Dbg::BuildVersion::GetVersion(*assets)));
    OstrelScript::ZLog::SetUserProperty("version", std::string(Dbg::ApplicationVersion));
}

}
