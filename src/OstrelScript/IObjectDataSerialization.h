#pragma once

#include "Engine/Reflection/Boxed.h"

namespace OstrelScript {

/// An object whose state can be taken and put back as one value.
class IObjectDataSerialization {
public:
    virtual ~IObjectDataSerialization() = default;

    virtual Engine::Boxed GetData() const = 0;
    virtual void SetData(const Engine::Boxed& data) = 0;
};

}
