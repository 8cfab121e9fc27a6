/*
 * Connects audio to the engine: Ogg files load as clips, pauses reach the device, and once per
 * frame each playing source advances by unscaled time and is dropped when it ends.
 */
#include "Engine/Audio/AudioSystem.h"

#include "Engine/App/Application.h"
#include "Engine/App/FrameLoop.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

AudioSystem::AudioSystem(IAudioDevice& device, Application& application, FrameLoop& loop, const Time& time,
                         TypeRegistry& types)
    : device(device) {
    // The loader keeps a reference to the device and not to this system, so the device must live
    // as long as files can be loaded.
    types.AddFileLoader(".ogg", [&device](std::string_view bytes, const std::string&, Assets&) {
        return std::make_shared<AudioClip>(device.Load(std::string(bytes)));
    });
    onPause = application.OnPause.Subscribe([&device](bool paused) { device.SetPaused(paused); });
    // After the late updates, when the cameras stand where they are drawn from.
    onFrame = loop.Subscribe(FramePhase::Layout, [this, &application, &time] {
        if (!application.IsPaused())
            std::erase_if(playing, [&](AudioSource* source) { return !source->Advance(time.UnscaledDeltaTime()); });
    });
}

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioListener>("AudioListener");
    types.Add<AudioMixer>("AudioMixer");
    types.Add<AudioSource>("AudioSource");
}

}
