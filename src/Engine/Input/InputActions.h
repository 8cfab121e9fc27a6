#pragma once

#include "Engine/Input/InputDescription.h"
#include "Engine/Input/InputDevices.h"

#include <deque>
#include <optional>

namespace Engine {

class InputAction;

enum class InputPhase { Started, Performed, Canceled };

struct InputContext {
    const InputAction& action;
    InputPhase phase;
    /// A cancel that is no release: the action was disabled, or the window lost the focus.
    bool interrupted = false;
};

class InputAction final : public Object {
public:
    InputAction(InputDescription::Action description, const InputDevices& devices);

    const std::string& Name() const { return description.name; }
    const std::string& Id() const { return description.id; }

    bool IsEnabled() const { return enabled; }
    void Enable();
    /// Cancels it when it is held.
    void Disable();

    bool IsPressed() const { return pressed; }
    /// In phone pixels; zero while disabled or when no position is bound.
    Vector2 ReadPosition() const;

    Event<const InputContext&> started;
    Event<const InputContext&> performed;
    Event<const InputContext&> canceled;

private:
    friend class InputActionAsset;

    struct Controls {
        bool press = false;
        bool position = false;
        std::vector<Key> keys;
    };

    void Bind(std::string_view path);
    bool IsControlDown() const;
    void Update();
    void Raise(const Event<const InputContext&>& event, InputPhase phase, bool interrupted = false) const;

    InputDescription::Action description;
    const InputDevices& devices;
    Controls controls;
    bool enabled = false;
    bool pressed = false;
    bool wasDown = false;
    Vector2 lastPosition;
};

class InputActionMap final : public Object {
public:
    InputActionMap(const InputDescription::Map& description, const InputDevices& devices);

    const std::string& Name() const { return name; }
    /// Whether any of its actions is.
    bool IsEnabled() const;
    void Enable();
    void Disable();
    void SetEnabled(bool enable) { enable ? Enable() : Disable(); }

    /// By name or id; null when there is none.
    InputAction* FindAction(std::string_view nameOrId);
    /// Throws when there is none.
    InputAction& GetAction(std::string_view nameOrId);

private:
    friend class InputActionAsset;

    std::string name;
    std::string id;
    std::deque<InputAction> actions;
    std::vector<InputBinding> bindings;
};

/// A running set of action maps, all disabled at first. Its callbacks come at the start of a frame.
class InputActionAsset final : public Object {
public:
    InputActionAsset(InputDevices& devices, const InputDescription& description);

    void Enable();
    void Disable();

    /// The `Find` forms give null where the `Get` forms throw.
    InputActionMap* FindActionMap(std::string_view nameOrId);
    InputActionMap& GetActionMap(std::string_view nameOrId);
    /// By "Map/Action", by name alone or by id.
    InputAction* FindAction(std::string_view nameOrId);
    InputAction& GetAction(std::string_view nameOrId);

    std::vector<InputAction*> Actions();
    bool Contains(const InputAction& action) const;
    std::vector<InputBinding> Bindings() const;
    const std::vector<InputControlScheme>& ControlSchemes() const { return controlSchemes; }

    struct FoundBinding {
        /// Among the bindings of the action.
        int index;
        InputAction& action;
    };
    std::optional<FoundBinding> FindBinding(const InputBinding& mask);

    /// With a mask, only the bindings that match it count.
    const std::optional<InputBinding>& BindingMask() const { return bindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask);
    /// With a list of device names such as "Keyboard", only their bindings count.
    const std::optional<std::vector<std::string>>& Devices() const { return deviceNames; }
    void SetDevices(std::optional<std::vector<std::string>> names);

private:
    bool Counts(const InputBinding& binding) const;
    void Rebind();

    std::string name;
    std::deque<InputActionMap> maps;
    std::vector<InputControlScheme> controlSchemes;
    std::optional<InputBinding> bindingMask;
    std::optional<std::vector<std::string>> deviceNames;
    Subscription advanced;
};

}
