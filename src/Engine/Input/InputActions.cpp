/*
 * Turns the state of the input devices into started, performed and canceled events of named
 * actions. `Rebind` gives the actions their controls from the bindings that pass the mask and the
 * device list; it runs at construction and whenever either filter is set. After that, each
 * `advanced` event of the devices updates the actions map by map, and an enabled action compares
 * the devices with what it saw last.
 */
#include "Engine/Input/InputActions.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"

namespace Engine {

namespace {

/// "Mouse" for "<Mouse>/position"; empty for a path that fits any device.
std::string_view DeviceOf(std::string_view path) {
    // For "<Mouse>/position" the '>' is at 6, so 5 characters are taken after the '<'.
    return path.starts_with('<') ? path.substr(1, path.find('>') - 1) : std::string_view();
}

}

InputAction::InputAction(InputDescription::Action description, const InputDevices& devices)
    : description(std::move(description)), devices(devices) {}

void InputAction::Enable() {
    if (std::exchange(enabled, true))
        return;
    // Without the initial state check, a control already held counts as seen and must be let go
    // and pressed again. With it, the first update takes a held control for a new press.
    wasDown = !description.initialStateCheck && IsControlDown();
    lastPosition = description.initialStateCheck ? Vector2() : devices.Position();
}

void InputAction::Disable() {
    // Cleared before the event, so a cancel handler that reads this action's position gets zero.
    enabled = false;
    if (std::exchange(pressed, false))
        Raise(canceled, InputPhase::Canceled, true);
}

Vector2 InputAction::ReadPosition() const {
    return enabled && controls.position ? devices.Position() : Vector2();
}

// Adds to the controls, so several bindings of an action work side by side. An unknown key or
// pointer control throws, but a path for any other device is passed over silently.
void InputAction::Bind(std::string_view path) {
    const std::string_view device = DeviceOf(path);
    // Without a slash, `npos` + 1 wraps to 0 and the whole path is the control.
    const std::string_view control = path.substr(path.rfind('/') + 1);
    // Tested before the device, so it means Escape whatever device the path names.
    if (control == "{Back}") {
        controls.keys.push_back(Key::Escape);
    } else if (device == "Keyboard") {
        const auto key = KeyNamed(control);
        if (!key)
            throw Error("Input action {}: no key \"{}\"", Name(), control);
        controls.keys.push_back(*key);
    } else if (device == "Pointer" || device == "Mouse" || device == "Touchscreen" || device == "Pen") {
        if (control == "position")
            controls.position = true;
        else if (control == "press" || control == "leftButton" || control == "tip")
            controls.press = true;
        else
            throw Error("Input action {}: no control \"{}\"", Name(), path);
    }
}

// One held control is enough: pressing a second key, or releasing one of two, changes nothing.
bool InputAction::IsControlDown() const {
    return (controls.press && devices.IsPressed()) ||
           std::ranges::any_of(controls.keys, [&](Key key) { return devices.IsPressed(key); });
}

void InputAction::Update() {
    if (!enabled)
        return;
    const bool down = IsControlDown();
    // Kept up to date even while covered, so a press that begins under a cover does not start the
    // action when the cover goes.
    const bool toggled = std::exchange(wasDown, down) != down;

    if (devices.IsCovered()) {
        if (std::exchange(pressed, false))
            Raise(canceled, InputPhase::Canceled, true);
    } else if (description.type == InputActionType::PassThrough) {
        // The last position stands still while covered, so a move made meanwhile is reported as
        // one step afterwards.
        const bool moved = std::exchange(lastPosition, devices.Position()) != devices.Position();
        if (toggled)
            pressed = down;
        // Press, release and movement all arrive as performed; one update raises it at most once.
        // `pressed` is kept so that covering or disabling can still cancel.
        if (toggled || (moved && controls.position))
            Raise(performed, InputPhase::Performed);
    } else if (toggled && down) {
        // Set before the event, so that a start handler that disables the action also gets its
        // cancel.
        pressed = true;
        Raise(started, InputPhase::Started);
        // A handler of the start may have disabled it.
        if (pressed)
            Raise(performed, InputPhase::Performed);
    } else if (toggled && std::exchange(pressed, false)) {
        // If a cover has already cancelled the press, `pressed` is false and the release raises
        // nothing.
        Raise(canceled, InputPhase::Canceled, devices.WasCancelled());
    }
}

void InputAction::Raise(const Event<const InputContext&>& event, InputPhase phase, bool interrupted) const {
    Guarded(nullptr, [&] { event.Raise({*this, phase, interrupted}); });
}

InputActionMap::InputActionMap(const InputDescription::Map& description, const InputDevices& devices)
    : name(description.name), id(description.id), bindings(description.bindings) {
    for (const auto& action : description.actions)
        actions.emplace_back(action, devices);
}

// True as soon as one action is enabled, even if the others are not.
bool InputActionMap::IsEnabled() const {
    return std::ranges::any_of(actions, &InputAction::IsEnabled);
}

void InputActionMap::Enable() {
    std::ranges::for_each(actions, &InputAction::Enable);
}

void InputActionMap::Disable() {
    // Held actions first, so that their cancel handlers can still read where the finger is.
    for (InputAction& action : actions) {
        if (action.IsPressed())
            action.Disable();
    }
    // Actions disabled above are no longer pressed, so they raise no second cancel.
    std::ranges::for_each(actions, &InputAction::Disable);
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) {
    for (InputAction& action : actions) {
        // An empty text finds nothing, even if an action has an empty name or id.
        if (!nameOrId.empty() && (action.Name() == nameOrId || action.Id() == nameOrId))
            return &action;
    }
    return nullptr;
}

InputAction& InputActionMap::GetAction(std::string_view nameOrId) {
    if (InputAction* action = FindAction(nameOrId))
        return *action;
    throw Error("No action \"{}\" in the input map {}", nameOrId, name);
}

InputActionAsset::InputActionAsset(InputDevices& devices, const InputDescription& description)
    : name(description.name), controlSchemes(description.controlSchemes) {
    for (const auto& map : description.maps)
        maps.emplace_back(map, devices);
    // Needs all maps in place. A counted binding that names an action its map lacks makes
    // construction throw.
    Rebind();
    // The handler holds `this`, so the asset must stay at its address while subscribed.
    advanced = devices.advanced.Subscribe([this] {
        for (InputActionMap& map : maps)
            std::ranges::for_each(map.actions, &InputAction::Update);
    });
}

void InputActionAsset::Enable() {
    std::ranges::for_each(maps, &InputActionMap::Enable);
}

void InputActionAsset::Disable() {
    std::ranges::for_each(maps, &InputActionMap::Disable);
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) {
    for (InputActionMap& map : maps) {
        if (!nameOrId.empty() && (map.name == nameOrId || map.id == nameOrId))
            return &map;
    }
    return nullptr;
}

InputActionMap& InputActionAsset::GetActionMap(std::string_view nameOrId) {
    if (InputActionMap* map = FindActionMap(nameOrId))
        return *map;
    throw Error("No map \"{}\" in the input actions {}", nameOrId, name);
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId) {
    // "Player/Jump" looks for Jump in the map Player alone, and an unknown map gives null. Without
    // a slash, the first map that has the action wins.
    if (const std::size_t slash = nameOrId.find('/'); slash != nameOrId.npos) {
        InputActionMap* map = FindActionMap(nameOrId.substr(0, slash));
        return map ? map->FindAction(nameOrId.substr(slash + 1)) : nullptr;
    }
    for (InputActionMap& map : maps) {
        if (InputAction* action = map.FindAction(nameOrId))
            return action;
    }
    return nullptr;
}

InputAction& InputActionAsset::GetAction(std::string_view nameOrId) {
    if (InputAction* action = FindAction(nameOrId))
        return *action;
    throw Error("No action \"{}\" in the input actions {}", nameOrId, name);
}

std::vector<InputAction*> InputActionAsset::Actions() {
    std::vector<InputAction*> all;
    for (InputActionMap& map : maps) {
        for (InputAction& action : map.actions)
            all.push_back(&action);
    }
    return all;
}

// Compares addresses, so an action of the same name from another asset does not count.
bool InputActionAsset::Contains(const InputAction& action) const {
    return std::ranges::any_of(maps, [&](const InputActionMap& map) {
        return std::ranges::any_of(map.actions, [&](const InputAction& own) { return &own == &action; });
    });
}

std::vector<InputBinding> InputActionAsset::Bindings() const {
    std::vector<InputBinding> all;
    for (const InputActionMap& map : maps)
        all.insert(all.end(), map.bindings.begin(), map.bindings.end());
    return all;
}

std::optional<InputActionAsset::FoundBinding> InputActionAsset::FindBinding(const InputBinding& mask) {
    for (InputActionMap& map : maps) {
        const auto found = std::ranges::find_if(map.bindings, [&](const auto& own) { return own.Matches(mask); });
        if (found != map.bindings.end()) {
            // The index counts just the bindings of the same action: in Move, Jump, Move, a match
            // on the last gives 1.
            const auto index = std::ranges::count(map.bindings.begin(), found, found->action, &InputBinding::action);
            return FoundBinding{static_cast<int>(index), map.GetAction(found->action)};
        }
    }
    return std::nullopt;
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    bindingMask = std::move(mask);
    Rebind();
}

void InputActionAsset::SetDevices(std::optional<std::vector<std::string>> names) {
    deviceNames = std::move(names);
    Rebind();
}

bool InputActionAsset::Counts(const InputBinding& binding) const {
    const std::string_view device = DeviceOf(binding.path);
    // No list admits all devices; an empty list admits just the paths that name none.
    return (!bindingMask || binding.Matches(*bindingMask)) &&
           (!deviceNames || device.empty() || std::ranges::count(*deviceNames, device) > 0);
}

void InputActionAsset::Rebind() {
    for (InputActionMap& map : maps) {
        // Emptied first, because `Bind` only adds. What an action last saw is kept, so if a held
        // key loses its binding, the next update takes it for a release.
        for (InputAction& action : map.actions)
            action.controls = {};
        for (const InputBinding& binding : map.bindings) {
            if (Counts(binding))
                map.GetAction(binding.action).Bind(binding.path);
        }
    }
}

}
