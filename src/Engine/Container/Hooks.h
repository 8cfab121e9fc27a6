#pragma once

// A bound object that implements one of these is made when its scope starts, and is called in binding order.
namespace Engine {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Once the scope's components are injected, created and enabled.
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    /// Every frame, after the components' updates.
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    /// Every frame, after the components' late updates.
    virtual void LateTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// When the scope ends, in reverse order, while all its objects still stand.
    virtual void Dispose() = 0;
};

}
