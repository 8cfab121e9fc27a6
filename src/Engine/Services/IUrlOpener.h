#pragma once

#include <string>

namespace Engine {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    /// Shows a web page outside the game, without waiting for it. A failure is logged.
    virtual void Open(const std::string& url) = 0;
};

}
