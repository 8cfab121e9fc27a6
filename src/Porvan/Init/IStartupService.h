#pragma once

namespace Engine {
class Time;
}

namespace Porvan::Init {

enum class StartupState { NotReady, Ready, Timeout, Fail };

/// Prepares one facility before the first menu or level.
class IStartupService {
public:
    virtual ~IStartupService() = default;

    virtual void Init() = 0;
    /// Polled once a frame. It never goes back to `NotReady`.
    virtual StartupState IsReady() const = 0;
    /// The longest wait for it, in seconds; 0 or less is for ever.
    virtual int TimeOut() const = 0;
};

/// Ends the wait for a service when its time is up. The service itself goes on.
class TimeOutDecorator final : public IStartupService {
public:
    TimeOutDecorator(IStartupService& service, const Engine::Time& time)
        : service(service), time(time), timeOut(service.TimeOut()) {}

    void Init() override;
    StartupState IsReady() const override;
    int TimeOut() const override { return timeOut; }

private:
    IStartupService& service;
    const Engine::Time& time;
    int timeOut;
    double startTime = 0;
};

}
