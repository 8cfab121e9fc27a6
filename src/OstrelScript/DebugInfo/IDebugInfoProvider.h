#pragma once

namespace OstrelScript::DebugInfo {

/// Marks an object that debugging views can watch.
class IDebugInfoProvider {
public:
    virtual ~IDebugInfoProvider() = default;
};

}
