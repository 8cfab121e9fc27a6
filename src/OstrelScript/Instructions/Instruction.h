#pragma once

#include "OstrelScript/Instructions/TimeData.h"

#include <string>
#include <string_view>

namespace OstrelScript {

/// A jump moves the place where the machine adds its next entry; running instructions keep running.
class IRegisters {
public:
    virtual ~IRegisters() = default;

    /// Goes to the first label of that name. When there is none the script halts.
    virtual void GotoLabel(std::string_view labelName) = 0;
    virtual void GotoAfterLabel(std::string_view labelName) = 0;
    virtual bool IsLabelDefined(std::string_view labelName) const = 0;
};

}

// The machine knows no kinds of instruction, only which of these interfaces each one implements.
namespace OstrelScript::Instructions {

class IInstruction {
public:
    virtual ~IInstruction() = default;

    /// Called first whenever the machine reaches the entry: resets what belongs to one run.
    virtual void DataUpdate() = 0;
};

class IPreUpdate {
public:
    virtual ~IPreUpdate() = default;

    /// Called right after `DataUpdate`, before the machine looks at the next entry.
    virtual void PreUpdate(IRegisters& registers) = 0;
};

class IUpdate {
public:
    virtual ~IUpdate() = default;

    /// Called every frame from the one in which the entry is reached, until it returns true or its time is out.
    virtual bool Update(IRegisters& registers) = 0;
    /// The run is dropped unfinished: a saved state is being loaded.
    virtual void RemoveInstruction() = 0;
    /// Whether the script waits for this run to end.
    virtual bool IsBlocking() const = 0;
};

/// Acts once, when its delay has run out, and never blocks.
class IDelayed {
public:
    virtual ~IDelayed() = default;

    virtual void DelayedStart() = 0;
    virtual DelayData& Delay() = 0;
};

/// The machine asks for the record once, and advances it before each `Update`. `DataUpdate` must rewind it.
class IDuration {
public:
    virtual ~IDuration() = default;
    virtual DurationData& TimeData() = 0;
};

/// The same with a window within the duration.
class ITiming {
public:
    virtual ~ITiming() = default;
    virtual TimingData& TimeData() = 0;
};

/// A jump target.
class ILabelInstruction {
public:
    virtual ~ILabelInstruction() = default;
    virtual const std::string& LabelName() const = 0;
};

/// Marks a blocking wait for the player. A script that runs nothing else is idle, so the level can be saved.
class IPlayerWait {
public:
    virtual ~IPlayerWait() = default;
};

/// Marks an instruction that may run for good. It never keeps a script from being idle, and is listed only once.
class IBackground {
public:
    virtual ~IBackground() = default;
};

template <class TData>
class BaseInstruction : public IInstruction {
public:
    explicit BaseInstruction(const TData& definition) : data(definition) {}
    BaseInstruction(const BaseInstruction&) = delete;

    void DataUpdate() override {}

protected:
    /// Belongs to the script, which outlives the instruction.
    const TData& data;
};

/// Acts at once: override `PreUpdate`.
template <class TData>
class OneShot : public BaseInstruction<TData>, public IPreUpdate {
public:
    explicit OneShot(const TData& definition) : BaseInstruction<TData>(definition) {}
};

/// Runs over frames: override `Update` and `IsBlocking`.
template <class TData>
class Running : public BaseInstruction<TData>, public IUpdate {
public:
    explicit Running(const TData& definition) : BaseInstruction<TData>(definition) {}

    void RemoveInstruction() override {}
};

/// Holds the script up while it runs: override `Update`.
template <class TData>
class Wait : public Running<TData> {
public:
    explicit Wait(const TData& definition) : Running<TData>(definition) {}

    bool IsBlocking() const final { return true; }
};

/// Acts some seconds after it is reached: override `DelayedStart`.
template <class TData>
class Delayed : public BaseInstruction<TData>, public IDelayed {
public:
    Delayed(const TData& definition, float delay) : BaseInstruction<TData>(definition), delayData{delay} {}

    void DataUpdate() override { delayData.DataUpdate(); }
    DelayData& Delay() final { return delayData; }

private:
    DelayData delayData;
};

}
