#pragma once

namespace Engine {

/// For a component that must know when a clip has written to its stored fields, as clips go round its setters.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;

    virtual void OnFieldsAnimated() = 0;
};

}
