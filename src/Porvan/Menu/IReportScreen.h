#pragma once

#include <string>

namespace Porvan::Menu {

/// Where the player reports a problem with a level.
class IReportScreen {
public:
    virtual ~IReportScreen() = default;

    /// The level's save goes with the report, and so does a picture of the next frame.
    virtual void Open(const std::string& savePath) = 0;
};

}
