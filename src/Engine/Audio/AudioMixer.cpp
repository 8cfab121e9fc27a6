/*
 * Turns the decibel levels of a mixer's groups into the linear factors that sources multiply into
 * their own gain. Loading and `SetFloat` both clamp the levels and then recompute the gain of
 * every group, because one level also affects the groups below it. A reader of `Gain` therefore
 * never has to walk up the path.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

namespace {

// A NaN fails the comparison and so becomes silence instead of spreading into the gains.
float ClampLevel(float decibels) {
    return decibels > AudioMixer::LowestDecibels ? std::min(decibels, AudioMixer::HighestDecibels)
                                                 : AudioMixer::LowestDecibels;
}

}

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("path", &AudioMixerGroup::path)
        .Field("parameter", &AudioMixerGroup::parameter)
        .Field("volume", &AudioMixerGroup::volume);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups);
}

void AudioMixer::OnLoaded() {
    for (AudioMixerGroup& group : groups)
        group.volume = ClampLevel(group.volume);
    UpdateGains();
}

std::vector<Handle<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view pathStart) {
    std::vector<Handle<AudioMixerGroup>> found;
    for (AudioMixerGroup& group : groups) {
        if (group.path.starts_with(pathStart))
            found.emplace_back(group);
    }
    return found;
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto group = std::ranges::find(groups, parameter, &AudioMixerGroup::parameter);
    if (group == groups.end())
        throw Error("{}: no parameter \"{}\"", DebugName(), parameter);
    group->volume = ClampLevel(decibels);
    UpdateGains();
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto group = std::ranges::find(groups, parameter, &AudioMixerGroup::parameter);
    return group == groups.end() ? std::nullopt : std::optional(group->volume);
}

void AudioMixer::UpdateGains() {
    for (AudioMixerGroup& group : groups) {
        group.gain = 1;
        // The slash keeps "Master/Sound" from counting as above "Master/Sounds". With Master and
        // Master/Sound both at -20, the latter gets 0.1 * 0.1 = 0.01. A level of -80 gives exactly
        // 0, which silences everything below it.
        for (const AudioMixerGroup& above : groups) {
            if (&above == &group || group.path.starts_with(above.path + '/'))
                group.gain *= above.volume > LowestDecibels ? std::pow(10.0f, above.volume / 20) : 0;
        }
    }
}

}
