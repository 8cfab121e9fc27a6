#pragma once

#include <string>
#include <vector>

namespace OstrelScript {

/// Offers authoring tools the texts that a field may hold.
class IStringOptions {
public:
    virtual ~IStringOptions() = default;

    virtual std::vector<std::string> GetStringOptions() const = 0;
};

}
