#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"

#include <optional>
#include <vector>

namespace Engine {

template <class T>
class Type;

/// A volume control for the sources that are routed to it and for the groups below it.
class AudioMixerGroup final : public Object {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    /// Such as "Master/Sound".
    const std::string& Path() const { return path; }
    /// The last part of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    /// The factor on the samples, with those of the groups above.
    float Gain() const { return gain; }

private:
    friend class AudioMixer;

    std::string path;
    /// The name under which the mixer offers the volume, if it does.
    std::string parameter;
    /// In decibels.
    float volume = 0;
    float gain = 1;
};

class AudioMixer final : public Asset {
public:
    /// Levels are clamped to these. The lowest is silence.
    static constexpr float LowestDecibels = -80;
    static constexpr float HighestDecibels = 20;

    static void Describe(Type<AudioMixer>& type);
    void OnLoaded();

    /// The groups whose path starts with that text, in the order of the file.
    std::vector<Handle<AudioMixerGroup>> FindMatchingGroups(std::string_view pathStart);

    /// Throws when no group has that parameter.
    void SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    void UpdateGains();

    std::vector<AudioMixerGroup> groups;
};

}
