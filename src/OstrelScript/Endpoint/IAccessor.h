#pragma once

#include <string>

namespace OstrelScript::Endpoint {

/// Reads and writes one property of one engine object, so that one endpoint class can drive any of several.
template <class T>
class IAccessor {
public:
    virtual ~IAccessor() = default;

    virtual T GetValue() const = 0;
    virtual void SetValue(const T& value) = 0;
    virtual std::string Description() const = 0;
};

using IAccessorFloat = IAccessor<float>;

}
