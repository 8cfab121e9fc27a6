/*
 * Captures the screen to a PNG file in two steps: the update raises a flag on a key press, and the
 * late update takes the picture if the flag is up.
 */
#include "Quenby/Debug/Screenshot.h"

#include "Engine/Core/WallClock.h"
#include "Engine/Files/FileStore.h"
#include "Engine/Files/Folders.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Reflection/Type.h"

namespace Quenby {

using namespace Engine;

void Screenshot::Describe(Type<Screenshot>& type) {
    type.Field("takeScreenshot", &Screenshot::takeScreenshot);
}

void Screenshot::Construct(const InputDevices& devices, Graphics& drawing, FileStore& fileStore,
                           const Folders& gameFolders, const IWallClock& wallClock) {
    input = &devices;
    graphics = &drawing;
    files = &fileStore;
    clock = &wallClock;
    // Takes the folder above, so /data/player gives /data.
    folder = std::filesystem::path(gameFolders.player).parent_path();
}

void Screenshot::OnUpdate() {
    if (input->WasPressed(Key::A))
        takeScreenshot = true;
}

void Screenshot::OnLateUpdate() {
    // Reads and lowers the flag at once, so one request makes one file, whether the key or other
    // code raised it.
    if (std::exchange(takeScreenshot, false)) {
        files->Write(fmt::format("{}/{}.png", folder, clock->LocalNow().Format("yyyy-MM-dd_HH-mm-ss")),
                     graphics->EncodePng(*graphics->CaptureScreen()));
    }
}

}
