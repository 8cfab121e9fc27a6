#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace OstrelScript {

/// Offers state names to authoring tools.
class IStateListProvider {
public:
    virtual ~IStateListProvider() = default;
    virtual std::vector<std::string> GetStateList() const = 0;
};

/// Has a state that it is heading for and one that it has reached. Each set raises its own event and then
/// `OnStateChange`, also when the name stays the same.
class IStatefulObject : public IStateListProvider {
public:
    using OnStateChangeEvent = Engine::Event<IStatefulObject&, const std::string&, const std::string&>;

    virtual const std::string& NewState() const = 0;
    virtual void SetNewState(std::string state) = 0;
    virtual const std::string& OldState() const = 0;
    virtual void SetOldState(std::string state) = 0;

    bool InTransition() const { return NewState() != OldState(); }

    /// With the old and the new state.
    OnStateChangeEvent OnStateChange;
    /// These two with the value before and after.
    OnStateChangeEvent OnNewStateChange;
    OnStateChangeEvent OnOldStateChange;
};

}
