#include "Platform/FolderLock.h"

#include "Engine/Core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace Platform {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(folder, reportedByOpen);
    // The folder itself, which works on a full or read-only disk too. A browser that we start must not inherit it.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    heldByAnother = errno == EWOULDBLOCK;
    if (!heldByAnother)
        Engine::Log::Warning("Cannot lock {}: {}", folder, std::strerror(errno));
}

FolderLock::~FolderLock() {
    if (descriptor >= 0)
        close(descriptor);
}

}
