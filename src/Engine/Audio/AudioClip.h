#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/IAudioDevice.h"

namespace Engine {

/// An Ogg Vorbis file: `{ "$asset": "sounds/door.ogg" }`. Only a mono clip can come from a direction.
class AudioClip final : public Asset {
public:
    explicit AudioClip(std::shared_ptr<ISound> sound) : sound(std::move(sound)) {}

    /// In seconds.
    float Length() const { return sound->Length(); }
    const std::shared_ptr<ISound>& Sound() const { return sound; }

private:
    std::shared_ptr<ISound> sound;
};

}
