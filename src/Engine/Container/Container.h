#pragma once

#include "Engine/Container/Hooks.h"
#include "Engine/Container/Injection.h"
#include "Engine/Core/Handle.h"

#include <functional>
#include <map>
#include <memory>

namespace Engine {

class Component;
class Scene;
class SceneObject;
class Template;

template <class T>
std::unique_ptr<Component> MakeComponent();

/// One row of an installer. Unless told otherwise it makes a single object, when that is first needed.
class Binding {
public:
    /// Makes the object when the scope is built.
    Binding& Eager();
    /// Makes an object for each consumer. They all last as long as the scope.
    Binding& Transient();

private:
    friend class Container;

    struct Instance {
        void* pointer = nullptr;
        /// Null when the object is borrowed or belongs to the scene.
        std::shared_ptr<void> owner;
        Detail::Injector inject = nullptr;
        Object* object = nullptr;
        /// The scene object that was made for it, and is yet to be injected.
        SceneObject* host = nullptr;
        IInitializable* initializable = nullptr;
        ITickable* tickable = nullptr;
        ILateTickable* lateTickable = nullptr;
        IDisposable* disposable = nullptr;
    };

    Binding(TypeId type, std::function<Instance()> make) : type(type), make(std::move(make)) {}

    TypeId type;
    std::function<Instance()> make;
    std::size_t order = 0;
    bool isEager = false;
    bool isTransient = false;
    bool hasHooks = false;
    void* single = nullptr;
};

/// A scope: it makes, wires and owns services. What it does not bind it takes from its parent.
///
/// Each `Bind...<T, Contracts...>` offers a `T` under the listed contracts, or under `T` when none is listed; list `T`
/// too to have both. Of several bindings of one contract the last holds. A scope also offers itself and its `Scene`.
/// See `Detail::Argument` for what constructors and `Construct` methods can ask for.
class Container {
public:
    explicit Container(Container* parent = nullptr, Scene* scene = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// A new object. Its constructor gets `given` first (named objects by reference) and the rest from the scope.
    template <class T, class... Contracts, class... Given>
    Binding& Bind(Given&&... given) {
        static_assert(!std::is_base_of_v<Component, T>, "use BindComponent or BindTemplate");
        return Add<T, Contracts...>([this, kept = std::tuple<Given...>(std::forward<Given>(given)...)]() mutable {
            return std::apply([this](auto&... arguments) { return Owned(Detail::New<T>(*this, arguments...)); }, kept);
        });
    }

    /// The object that `make(Container&)` returns: owned if in a `unique_ptr`, borrowed if by reference.
    template <class T, class... Contracts, class Make>
    Binding& BindFrom(Make make) {
        return Add<T, Contracts...>([this, make]() mutable {
            if constexpr (std::is_reference_v<decltype(make(*this))>)
                return Borrowed<T>(&make(*this));
            else
                return Owned<T>(make(*this).release());
        });
    }

    /// An object that outlives the scope or belongs to its scene.
    template <class... Contracts, class T>
    Binding& BindInstance(T& instance) {
        return Add<T, Contracts...>([&instance] { return Borrowed(&instance); });
    }

    /// A value that the scope keeps.
    template <class T>
    Binding& BindValue(T value) {
        return BindFrom<T>([kept = std::make_shared<T>(std::move(value))](Container&) -> T& { return *kept; });
    }

    /// A new component on a new scene object.
    template <class T, class... Contracts>
    Binding& BindComponent() {
        return Add<T, Contracts...>([this] { return Hosted<T>(Host(MakeComponent<T>(), nullptr)); });
    }

    /// A new component added to a new instance of a template.
    template <class T, class... Contracts>
    Binding& BindComponent(const Handle<Template>& source) {
        return Add<T, Contracts...>([this, source] { return Hosted<T>(Host(MakeComponent<T>(), &*source)); });
    }

    /// The component `T`, a class or an interface, of a new instance of a template.
    template <class T, class... Contracts>
    Binding& BindTemplate(const Handle<Template>& source, SceneObject* under = nullptr) {
        return Add<T, Contracts...>([this, source, under] {
            const auto pick = [](Object& component, void*) -> void* { return dynamic_cast<T*>(&component); };
            return Hosted<T>(Pick(*source, under, pick, TypeId::Of<T>()));
        });
    }

    /// Throws an error with the chain of types when the contract is not bound or constructors form a cycle.
    template <class T>
    T& Resolve() {
        return Detail::Argument<T&>(*this);
    }

    template <class T>
    T* TryResolve() {
        return Detail::Argument<T*>(*this);
    }

    /// Makes a `T`, bound or not, for the caller to own. This is what factories are built on.
    template <class T, class... Given>
    std::unique_ptr<T> Instantiate(Given&&... given) {
        const Making making(*this, TypeId::Of<T>(), nullptr);
        std::unique_ptr<T> object(Detail::New<T>(*this, std::forward<Given>(given)...));
        Inject(*object);
        return object;
    }

    /// Calls the injection method of an object that was made elsewhere.
    template <class T>
    void Inject(T& object) {
        if constexpr (constexpr Detail::Injector inject = Detail::InjectorOf<T>(); inject != nullptr) {
            Detail::Injection injection{*this};
            inject(&object, injection);
        }
    }

    // The life of a scope, driven by its owner.
    void MakeEager();
    /// Injects a component unless that is done or under way.
    void InjectComponent(Component& component);
    void Initialize();
    void Tick();
    void LateTick();
    void Dispose();

private:
    friend void* Detail::Resolve(Container&, TypeId, bool);
    friend std::vector<void*> Detail::ResolveAll(Container&, TypeId);

    using Instance = Binding::Instance;
    struct Work;

    struct Contract {
        Binding* binding;
        void* (*cast)(void*);
    };

    struct NewComponent {
        void* component;
        SceneObject& host;
    };

    template <class Hook>
    struct Hooked {
        std::size_t order;
        Hook* hook;
        Handle<Object> object;
        bool isObject;
    };

    /// Keeps a type in the chain of what is being made.
    class Making {
    public:
        Making(Container& container, TypeId type, const Binding* binding);
        Making(const Making&) = delete;
        ~Making();

    private:
        Work& work;
    };

    template <class Part, class T>
    static Part* PartOf(T* object) {
        if constexpr (std::is_convertible_v<T*, Part*>)
            return object;
        else if constexpr (std::is_same_v<Part, Object> && std::is_polymorphic_v<T>)
            return dynamic_cast<Object*>(object);
        else
            return nullptr;
    }

    template <class T>
    static Instance Borrowed(T* object) {
        static_assert(!std::is_const_v<T>, "bind the object itself; consumers may still take it as const");
        return {.pointer = object,
                .object = PartOf<Object>(object),
                .initializable = PartOf<IInitializable>(object),
                .tickable = PartOf<ITickable>(object),
                .lateTickable = PartOf<ILateTickable>(object),
                .disposable = PartOf<IDisposable>(object)};
    }

    template <class T>
    static Instance Owned(T* object) {
        Instance instance = Borrowed(object);
        instance.owner = Own(object, [](void* owned) { delete static_cast<T*>(owned); });
        instance.inject = Detail::InjectorOf<T>();
        return instance;
    }

    template <class T>
    static Instance Hosted(const NewComponent& made) {
        Instance instance = Borrowed(static_cast<T*>(made.component));
        instance.host = &made.host;
        return instance;
    }

    template <class T, class... Contracts>
    Binding& Add(std::function<Instance()> make) {
        constexpr bool hasHooks = std::is_base_of_v<IInitializable, T> || std::is_base_of_v<ITickable, T> ||
                                  std::is_base_of_v<ILateTickable, T> || std::is_base_of_v<IDisposable, T>;
        Binding& binding = AddBinding(TypeId::Of<T>(), std::move(make), hasHooks);
        if constexpr (sizeof...(Contracts) == 0)
            Offer(binding, TypeId::Of<T>(), &Cast<T, T>);
        (Offer(binding, TypeId::Of<Contracts>(), &Cast<T, Contracts>), ...);
        return binding;
    }

    template <class From, class To>
    static void* Cast(void* object) {
        return static_cast<To*>(static_cast<From*>(object));
    }

    static std::shared_ptr<void> Own(void* object, void (*destroy)(void*));
    Binding& AddBinding(TypeId type, std::function<Instance()> make, bool hasHooks);
    void Offer(Binding& binding, TypeId contract, void* (*cast)(void*));
    NewComponent Host(std::unique_ptr<Component> component, const Template* source);
    NewComponent Pick(const Template& source, SceneObject* under, void* (*pick)(Object&, void*), TypeId type);
    Scene& GetScene() const;

    void* Get(Binding& binding);
    void AddHooks(const Binding& binding, const Instance& instance);
    void InjectOrPutOff(void* object, Detail::Injector inject, TypeId type, Component* component);
    template <class Hook>
    static void CallHooks(const std::vector<Hooked<Hook>>& hooks, void (Hook::*call)());

    Container* parent;
    Scene* scene;
    std::shared_ptr<Work> work;
    std::vector<std::unique_ptr<Binding>> bindings;
    std::map<TypeId, std::vector<Contract>> contracts;
    std::vector<std::shared_ptr<void>> owned;
    std::vector<Hooked<IInitializable>> initializables;
    std::vector<Hooked<ITickable>> tickables;
    std::vector<Hooked<ILateTickable>> lateTickables;
    std::vector<Hooked<IDisposable>> disposables;
    bool isInitialized = false;
};

}
