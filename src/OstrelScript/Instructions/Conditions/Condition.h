#pragma once

#include "Engine/Container/Container.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/LinkedObjects.h"
#include "OstrelScript/Values/Text.h"

namespace OstrelScript {

/// A question that `If` and `JumpIf` ask of the live level. Kinds derive from `BaseCondition`.
class ICondition : public Engine::Object {
public:
    virtual bool IsTrue() const = 0;
    virtual LinkedObjects GetLinkedObjects() const = 0;
    /// Calls the condition's own `Construct`, if it has one.
    virtual void Inject(Engine::Container& container) = 0;

    virtual std::string ToString() const { return Object::DebugName(); }
    std::string DebugName() const final { return ToString(); }
};

}

namespace OstrelScript::Instructions::Conditions {

/// A condition that needs services asks for them in a public `Construct(...)`.
template <class Self>
class BaseCondition : public ICondition {
public:
    LinkedObjects GetLinkedObjects() const override {
        return FindLinkedObjects(Engine::ClassOf<Self>(), static_cast<const Self*>(this));
    }

    void Inject(Engine::Container& container) final { container.Inject(static_cast<Self&>(*this)); }
};

class IConditionContainer {
public:
    virtual ~IConditionContainer() = default;
    /// The leaves below it, in order.
    virtual std::vector<ICondition*> Conditions() const = 0;
};

namespace DiConditionHelper {

/// Injects every leaf of the tree, which may be null.
void InjectCondition(Engine::Container& container, ICondition* condition);

}
}
