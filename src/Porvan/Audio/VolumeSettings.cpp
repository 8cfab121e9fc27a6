/*
 * Keeps the two volume levels in step between the stored preferences, the mixer and the sliders.
 * The setters write a level to storage and send it to the mixer in decibels; the getters read
 * storage, which is the only place a level is held.
 */
#include "Porvan/Audio/VolumeSettings.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Widgets/Slider.h"
#include "Porvan/Settings/LocalStorage.h"

namespace Porvan::Audio {

using Engine::AudioMixer;

VolumeSettings::VolumeSettings(AudioMixer& audioMixer, LocalStorage& storage)
    : audioMixer(audioMixer), storage(storage) {
    SetMixerLevels();
}

float VolumeSettings::MusicVolume() const {
    return storage.MusicVolume();
}

void VolumeSettings::SetMusicVolume(float value) {
    storage.SetMusicVolume(value);
    audioMixer.SetFloat(MUSIC_MIXER_VAR, ConvertToDB(value));
}

float VolumeSettings::SoundVolume() const {
    return storage.SoundVolume();
}

void VolumeSettings::SetSoundVolume(float value) {
    storage.SetSoundVolume(value);
    audioMixer.SetFloat(SOUND_MIXER_VAR, ConvertToDB(value));
}

// Goes through the setters, so the stored levels are also written back as they are applied.
void VolumeSettings::SetMixerLevels() {
    Engine::Log::Info("Setting Mixer Levels, m:{}, s:{}", MusicVolume(), SoundVolume());
    SetMusicVolume(MusicVolume());
    SetSoundVolume(SoundVolume());
}

// Full volume 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB; 2 would give about +6 and is cut
// to 0. Zero and negative levels bypass the logarithm, which has no finite value there.
float VolumeSettings::ConvertToDB(float value) {
    // Never above full volume, whatever the preferences hold.
    return value > 0 ? std::clamp(20 * std::log10(value), AudioMixer::LowestDecibels, 0.0f)
                     : AudioMixer::LowestDecibels;
}

void VolumeSettingsBehaviour::Describe(Engine::Type<VolumeSettingsBehaviour>& type) {
    type.Field("soundSlider", &VolumeSettingsBehaviour::soundSlider)
        .Field("musicSlider", &VolumeSettingsBehaviour::musicSlider)
        .Method("SoundChanged", &VolumeSettingsBehaviour::SoundChanged)
        .Method("MusicChanged", &VolumeSettingsBehaviour::MusicChanged);
}

void VolumeSettingsBehaviour::Construct(VolumeSettings& settings) {
    volumeSettings = &settings;
    // Set without notifying, so that placing the sliders is not taken for a change by the player
    // and sent back to the settings.
    soundSlider->SetValueWithoutNotify(settings.SoundVolume());
    musicSlider->SetValueWithoutNotify(settings.MusicVolume());
}

}
