#pragma once

#include "Engine/Services/IUrlOpener.h"

#include <vector>

namespace Testing {

/// Stands in for the browser in every test world.
struct FakeUrlOpener final : Engine::IUrlOpener {
    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

}
