/*
 * Makes the objects that bindings describe, injects them and runs their hooks. `Resolve` finds a
 * binding in the nearest scope that offers the contract, and `Get` constructs the object,
 * remembers it, injects it and registers its hooks, in that order. Scopes of one family share a
 * `Work`, so a cycle is noticed even when it crosses from child to parent. Constructors that need
 * each other are an error, but an injection that needs a half-constructed object is put off until
 * no constructor is running. The owner calls `Initialize` before `Dispose`, or the disposables are
 * dropped uncalled.
 */
#include "Engine/Container/Container.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

// A type of its own, so that `InjectOrPutOff` can catch cycles and let other errors through.
class CycleError : public Error {
public:
    using Error::Error;
};

}

/// What a family of scopes is in the middle of making.
struct Container::Work {
    struct Link {
        TypeId type;
        /// Set while a bound object's constructor waits for its arguments.
        const Binding* binding;
    };

    /// An injection that needs an object whose constructor has not run yet.
    struct PutOff {
        Container* container;
        std::function<void()> retry;
    };

    bool IsConstructing() const {
        return std::ranges::any_of(chain, [](const Link& link) { return link.binding != nullptr; });
    }

    std::string ChainTo(TypeId last) const {
        std::string text;
        for (const Link& link : chain)
            text += link.type.Name() + " -> ";
        return text + last.Name();
    }

    void RetryPutOff() {
        while (!putOff.empty() && !IsConstructing()) {
            // Taken off the queue before it runs, because a retry may resolve more objects and so
            // come back into this loop, which must not run the same entry again.
            const PutOff next = std::move(putOff.front());
            putOff.pop_front();
            next.retry();
        }
    }

    std::vector<Link> chain;
    std::deque<PutOff> putOff;
};

Binding& Binding::Eager() {
    isEager = true;
    return *this;
}

Binding& Binding::Transient() {
    isTransient = true;
    return *this;
}

Container::Making::Making(Container& container, TypeId type, const Binding* binding) : work(*container.work) {
    // Only links with a binding count, since those are constructors still running. An object that
    // is merely being injected is already in `single`, so needing it again is no cycle.
    if (binding && std::ranges::find(work.chain, binding, &Work::Link::binding) != work.chain.end())
        throw CycleError("constructors need each other in a cycle: {}", work.ChainTo(type));
    work.chain.push_back({type, binding});
}

Container::Making::~Making() {
    work.chain.pop_back();
}

Container::Container(Container* parent, Scene* scene)
    : parent(parent), scene(scene), work(parent ? parent->work : std::make_shared<Work>()) {
    BindInstance(*this);
    if (scene)
        BindInstance(*scene);
}

Container::~Container() {
    // The queue is shared with the other scopes and can outlive this one, while its entries hold
    // raw pointers to this container and its objects.
    std::erase_if(work->putOff, [this](const Work::PutOff& injection) { return injection.container == this; });
    // Each goes before those that it was made from.
    while (!owned.empty())
        owned.pop_back();
}

void* Detail::Resolve(Container& container, TypeId contract, bool required) {
    for (Container* scope = &container; scope; scope = scope->parent) {
        if (const auto found = scope->contracts.find(contract); found != scope->contracts.end()) {
            // A copy, because making the object may bind more and move the vector's elements. The
            // object is made by the scope that bound it, so a parent's service does not see the
            // bindings of the child that asked.
            const Container::Contract offer = found->second.back();
            return offer.cast(scope->Get(*offer.binding));
        }
    }
    if (required)
        throw Error("nothing is bound for {}: {}", contract.Name(), container.work->ChainTo(contract));
    return nullptr;
}

// The nearest scope comes first, each in the order of binding. A contract that nobody offers gives
// an empty list, not an error.
std::vector<void*> Detail::ResolveAll(Container& container, TypeId contract) {
    std::vector<void*> all;
    for (Container* scope = &container; scope; scope = scope->parent) {
        if (const auto found = scope->contracts.find(contract); found != scope->contracts.end()) {
            for (const Container::Contract& offer : found->second)
                all.push_back(offer.cast(scope->Get(*offer.binding)));
        }
    }
    return all;
}

void* Container::Get(Binding& binding) {
    if (binding.single)
        return binding.single;

    // The lambda ends `Making` as soon as the constructor returns, so the injection below no
    // longer counts as constructing this binding.
    const Instance instance = [&] {
        const Making making(*this, binding.type, &binding);
        return binding.make();
    }();
    if (instance.owner)
        owned.push_back(instance.owner);
    // Known before it is injected, so that what it needs may need it in turn.
    if (!binding.isTransient)
        binding.single = instance.pointer;

    try {
        // A component bound from elsewhere is injected by the scope of its own scene, which need
        // not be this one. Other borrowed objects carry no injector and are left as they are.
        if (instance.host)
            GetScene().Admit(*instance.host);
        else if (auto* component = dynamic_cast<Component*>(instance.object))
            component->GetScene().Scope().InjectComponent(*component);
        else if (instance.inject)
            InjectOrPutOff(instance.pointer, instance.inject, binding.type, nullptr);
    } catch (...) {
        // Forgotten, so that the next request makes a new object instead of handing out one that
        // was never fully injected.
        binding.single = nullptr;
        throw;
    }
    AddHooks(binding, instance);
    work->RetryPutOff();
    return instance.pointer;
}

void Container::InjectComponent(Component& component) {
    Component::State& state = component.componentState;
    // The flag is never cleared here, so a component is injected once even if its own injection
    // leads back to it. `injected` follows only when the injection has succeeded.
    if (std::exchange(state.injecting, true))
        return;
    if (state.inject)
        InjectOrPutOff(dynamic_cast<void*>(&component), state.inject, state.type, &component);
    else
        state.injected = true;
}

void Container::InjectOrPutOff(void* object, Detail::Injector inject, TypeId type, Component* component) {
    Detail::Injection injection{*this};
    try {
        const Making making(*this, type, nullptr);
        inject(object, injection);
        if (component)
            component->componentState.injected = true;
    } catch (const CycleError&) {
        // Say A's constructor takes B, and B's injection takes A. Resolving A makes B, whose
        // injection fails with "A -> B -> A" while A is still in the chain, so it is queued and A
        // receives B not yet injected. Once A is done, `RetryPutOff` injects B. With no
        // constructor left to wait for, a cycle is final.
        if (injection.entered || !work->IsConstructing())
            throw;
        // The handle tells whether the component was destroyed while its injection waited.
        work->putOff.push_back({this, [=, this, handle = Handle<Component>(component)] {
                                    if (component && !handle)
                                        return;
                                    InjectOrPutOff(object, inject, type, component);
                                    if (component)
                                        component->GetScene().Release({component});
                                }});
    }
}

void Container::AddHooks(const Binding& binding, const Instance& instance) {
    const auto add = [&]<class Hook>(std::vector<Hooked<Hook>>& hooks, Hook* hook) {
        // An object bound twice still gets each hook called once.
        if (!hook || std::ranges::find(hooks, hook, &Hooked<Hook>::hook) != hooks.end())
            return false;
        // Once the scope runs the lists may be being walked, so latecomers go last.
        const auto place =
            isInitialized ? hooks.end() : std::ranges::upper_bound(hooks, binding.order, {}, &Hooked<Hook>::order);
        hooks.insert(place, {binding.order, hook, instance.object, instance.object != nullptr});
        return true;
    };
    add(tickables, instance.tickable);
    add(lateTickables, instance.lateTickable);
    add(disposables, instance.disposable);
    // Covers objects made during or after the `Initialize` round, which that round does not reach.
    if (add(initializables, instance.initializable) && isInitialized)
        Guarded(instance.object, [&] { instance.initializable->Initialize(); });
}

template <class Hook>
void Container::CallHooks(const std::vector<Hooked<Hook>>& hooks, void (Hook::*call)()) {
    // The count is fixed up front, so hooks added during the walk wait for the next one.
    // `isObject` tells a destroyed `Object`, which is skipped, from a hook that never was one.
    for (std::size_t i = 0, count = hooks.size(); i < count; ++i) {
        Hook* hook = hooks[i].hook;
        if (const Object* object = hooks[i].object.Get(); object || !hooks[i].isObject)
            Guarded(object, [&] { (hook->*call)(); });
    }
}

void Container::MakeEager() {
    // By index: making one object may bind another.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        Binding& binding = *bindings[i];
        // Objects with hooks are made even if nobody asks for them, as their hooks would otherwise
        // never run.
        if (binding.isEager || (binding.hasHooks && !binding.isTransient))
            Get(binding);
    }
}

void Container::Initialize() {
    // Set before the calls, so that `AddHooks` appends latecomers and initializes them itself.
    isInitialized = true;
    CallHooks(initializables, &IInitializable::Initialize);
}

void Container::Tick() {
    CallHooks(tickables, &ITickable::Tick);
}

void Container::LateTick() {
    CallHooks(lateTickables, &ILateTickable::LateTick);
}

void Container::Dispose() {
    // Emptying the member first makes a second call do nothing.
    auto hooks = std::exchange(disposables, {});
    std::ranges::reverse(hooks);
    if (isInitialized)
        CallHooks(hooks, &IDisposable::Dispose);
}

std::shared_ptr<void> Container::Own(void* object, void (*destroy)(void*)) {
    return {object, destroy};
}

Binding& Container::AddBinding(TypeId type, std::function<Instance()> make, bool hasHooks) {
    Binding& binding = *bindings.emplace_back(new Binding(type, std::move(make)));
    binding.order = bindings.size();
    binding.hasHooks = hasHooks;
    return binding;
}

void Container::Offer(Binding& binding, TypeId contract, void* (*cast)(void*)) {
    contracts[contract].push_back({&binding, cast});
}

Container::NewComponent Container::Host(std::unique_ptr<Component> component, const Template* source) {
    SceneObject& host =
        source ? GetScene().Build(*source, nullptr) : GetScene().CreateObject(component->componentState.type.Name());
    // The cast yields the address of the complete object, which `Hosted` needs to turn the `void*`
    // back into a `T*`.
    return {dynamic_cast<void*>(&host.Attach(std::move(component))), host};
}

Container::NewComponent Container::Pick(const Template& source, SceneObject* under, void* (*pick)(Object&, void*),
                                        TypeId type) {
    SceneObject& host = GetScene().Build(source, under);
    if (void* component = host.FindBelow(pick, Inactive::Include))
        return {component, host};
    // Without this the instance would stay in the scene although the binding failed.
    host.DestroyImmediate();
    throw Error("{}: expected a {} component", source.File(), type.Name());
}

Scene& Container::GetScene() const {
    if (!scene)
        throw Error("only the scope of a scene can make components");
    return *scene;
}

}
