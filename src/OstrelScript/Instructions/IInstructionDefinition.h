#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"
#include "OstrelScript/LinkedObjects.h"

namespace Engine {
class Container;
}

namespace OstrelScript {
class IStatefulObject;
}

namespace OstrelScript::Instructions {

class IInstruction;

/// One authored entry of a script. Kinds derive from `Definition`.
class IInstructionDefinition : public Engine::Object {
public:
    virtual Engine::TypeId InstructionType() const = 0;
    virtual std::unique_ptr<IInstruction> MakeInstruction(Engine::Container& container) const = 0;

    /// One line for authoring tools.
    virtual std::string Description() const { return DebugName(); }
    virtual LinkedObjects GetLinkedObjects() const = 0;
};

using Script = std::vector<std::shared_ptr<IInstructionDefinition>>;

/// The base of an entry that the preprocessor replaces, and that therefore never runs.
class Directive : public IInstructionDefinition {
public:
    Engine::TypeId InstructionType() const override { return Engine::TypeId::Of<Directive>(); }
    std::unique_ptr<IInstruction> MakeInstruction(Engine::Container& container) const final;
    LinkedObjects GetLinkedObjects() const override { return {}; }
};

// What a definition may implement besides.

/// Holds objects that need services; called before its instruction is made.
class IInject {
public:
    virtual ~IInject() = default;
    virtual void Inject(Engine::Container& container) = 0;
};

/// Rewrites the script before the machine is built. It must take its own entry out.
class IInstructionPreprocessor {
public:
    virtual ~IInstructionPreprocessor() = default;
    virtual void Preprocess(Script& program) = 0;
};

/// Acts on the script object that holds it, whatever the author linked.
class IOwnerBound {
public:
    virtual ~IOwnerBound() = default;
    virtual void BindOwner(IStatefulObject& owner) = 0;
};

/// Still works, but each use is reported when the script is built.
class IDeprecated {
public:
    virtual ~IDeprecated() = default;
    /// The name of the kind to use instead.
    virtual std::string Replacement() const = 0;
};

}
