#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class AudioMixer;
class Slider;
}

namespace Porvan {
class LocalStorage;
}

namespace Porvan::Audio {

/// The music and sound levels, from 0 to 1: kept in the preferences and applied to the mixer.
class VolumeSettings {
public:
    static constexpr std::string_view MUSIC_MIXER_VAR = "musicVol";
    static constexpr std::string_view SOUND_MIXER_VAR = "soundVol";

    VolumeSettings(Engine::AudioMixer& audioMixer, LocalStorage& storage);

    float MusicVolume() const;
    void SetMusicVolume(float value);
    float SoundVolume() const;
    void SetSoundVolume(float value);

    /// Applies the stored levels.
    void SetMixerLevels();
    void PreInit() {}
    void Init() { SetMixerLevels(); }

    /// A level of 0 gives the mixer's silence.
    static float ConvertToDB(float value);

private:
    Engine::AudioMixer& audioMixer;
    LocalStorage& storage;
};

/// Applies the stored levels when its scene starts.
class VolumeLoadBehaviour final : public Engine::Component {
public:
    void Construct(VolumeSettings& settings) { volumeSettings = &settings; }

private:
    void OnStart() override { volumeSettings->SetMixerLevels(); }

    VolumeSettings* volumeSettings = nullptr;
};

/// The two sliders of a settings panel.
class VolumeSettingsBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<VolumeSettingsBehaviour>& type);

    void Construct(VolumeSettings& settings);
    void SoundChanged(float value) { volumeSettings->SetSoundVolume(value); }
    void MusicChanged(float value) { volumeSettings->SetMusicVolume(value); }

private:
    Engine::Handle<Engine::Slider> soundSlider;
    Engine::Handle<Engine::Slider> musicSlider;

    VolumeSettings* volumeSettings = nullptr;
};

}
