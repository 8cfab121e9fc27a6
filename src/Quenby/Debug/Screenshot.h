#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class FileStore;
struct Folders;
class Graphics;
class InputDevices;
class IWallClock;
}

namespace Quenby {

/// At the A key, writes the screen to a PNG named after the local time, in the folder above the player's.
class Screenshot final : public Engine::Component {
public:
    static void Describe(Engine::Type<Screenshot>& type);
    void Construct(const Engine::InputDevices& devices, Engine::Graphics& drawing, Engine::FileStore& fileStore,
                   const Engine::Folders& gameFolders, const Engine::IWallClock& wallClock);

    bool takeScreenshot = false;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    const Engine::InputDevices* input = nullptr;
    Engine::Graphics* graphics = nullptr;
    Engine::FileStore* files = nullptr;
    const Engine::IWallClock* clock = nullptr;
    std::string folder;
};

}
