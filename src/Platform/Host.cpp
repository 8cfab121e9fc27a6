#include "Platform/Host.h"

#include "Engine/Container/Container.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/WallClock.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Graphics/Screen.h"
#include "Platform/FolderLock.h"
#include "Platform/Modules.h"
#include "Platform/Services/Services.h"
#include "Platform/Window/MainLoop.h"
#include "Platform/Window/Window.h"

#include <filesystem>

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
        application.Start();
        MainLoop(window, application).Run();
    });
    return ended ? EXIT_SUCCESS : EXIT_FAILURE;
}

}
