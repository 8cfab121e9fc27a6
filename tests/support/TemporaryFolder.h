#pragma once

#include "Engine/Core/Guid.h"

#include <filesystem>
#include <string>

namespace Testing {

/// An empty folder on the real disk that goes with this object.
struct TemporaryFolder {
    TemporaryFolder() { std::filesystem::create_directory(path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::string path = std::filesystem::temp_directory_path() / ("fernway-" + Engine::Guid::New().ToString());
};

}
