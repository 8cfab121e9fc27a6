#pragma once

#include "Engine/Core/Event.h"

namespace Engine {

class Application;
class AudioListener;
class AudioSource;
class FrameLoop;
class IAudioDevice;
class Time;
class TypeRegistry;

/// Loads Ogg files as clips, advances the playing sources, and holds them while the application is paused.
class AudioSystem {
public:
    AudioSystem(IAudioDevice& device, Application& application, FrameLoop& loop, const Time& time, TypeRegistry& types);
    AudioSystem(const AudioSystem&) = delete;

private:
    friend class AudioListener;
    friend class AudioSource;

    IAudioDevice& device;
    std::vector<AudioSource*> playing;
    std::vector<AudioListener*> listeners;
    Subscription onFrame;
    Subscription onPause;
};

void RegisterAudioTypes(TypeRegistry& types);

}
