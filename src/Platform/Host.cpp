#include "Platform/Host.h"

#include "Engine/Container/Container.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/WallClock.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Platform/FolderLock.h"
#include "Platform/Modules.h"
#include "Platform/Services/Services.h"
#include "Platform/Window/MainLoop.h"
#include "Platform/Window/Window.h"

#include <filesystem>
#include <malloc.h>

namespace Platform {

using namespace Engine;

std::string ContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

Application::Host MakeHost(Window& window, Folders folders, AudioDevice::Output sound, RegisterGame game) {
    const auto registerTypes = [game](TypeRegistry& types) {
        RegisterTypes(types);
        game(types);
    };
    const auto installPlatform = [&window, sound](Container& container) {
        container.Bind<DiskFileSystem, IFileSystem>();
        container.Bind<SystemWallClock, IWallClock>();
        InstallLibraries(container, sound);
        InstallServices(container);
        container.BindInstance<IRenderDevice>(window.Device());
        container.BindFrom<Screen>([&window](Container&) {
            auto screen = std::make_unique<Screen>();
            screen->Resize(window.PixelSize().x, window.PixelSize().y);
            return screen;
        });
    };
    return {std::move(folders), registerTypes, installPlatform};
}

int Run(const char* title, RegisterGame game) {
    // A fixed threshold, so that large blocks always go back to the system when freed: glibc would otherwise raise it
    // after the quality test's large frees and keep the next ones in a heap that cannot shrink.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    bool failed = false;
    const bool ended = Guarded(nullptr, [&] {
        const Folders folders = Folders::ForUser(ContentFolder());
        // Two copies would write over each other's progress, and could part a save from its key.
        const FolderLock lock(folders.player);
        if (lock.IsHeldByAnother()) {
            const Error refusal("{} is already running. Close its other window first.", title);
            Window::ShowNotice(title, refusal.what());
            throw refusal;
        }
        Window window(title);
        window.Device().Remember(folders.cache + "/pipelines");
        Application application(MakeHost(window, folders, AudioDevice::Output::Speakers, game));
        // What the last scene and the shader compiler have freed goes back to the system.
        const auto trimmed = application.Scenes().OnSceneLoaded.Subscribe([](Scene&) { malloc_trim(0); });
        application.Start();
        MainLoop(window, application).Run();
        failed = application.HasFailed();
    });
    return ended && !failed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}
