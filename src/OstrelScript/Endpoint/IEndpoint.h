#pragma once

#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/Values/IValue.h"
#include "OstrelScript/Values/StateReference.h"

namespace OstrelScript {

/// One property of a scene object that scripts drive, with a list of named values. `IEndpoint<>` is any endpoint.
template <class T = void>
class IEndpoint;

template <>
class IEndpoint<void> {
public:
    virtual ~IEndpoint() = default;

    /// The name of its scene object.
    virtual std::string EndpointName() const = 0;
    /// Names the property, for descriptions.
    virtual std::string AccessorDescription() const = 0;
    virtual std::vector<std::string> StateNames() const = 0;
};

template <class T>
class IEndpoint : public IValue<T>,
                  public IEndpoint<>,
                  public IStateRefList<T>,
                  public IStateValue<T>,
                  public LevelSave::ILevelSave {};

}
