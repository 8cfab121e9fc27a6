#pragma once

#include "Engine/Input/InputActions.h"

#include <functional>
#include <map>

namespace Porvan::Input {

// Each handler hears its action start, be performed and be cancelled.
class IUIActions {
public:
    virtual ~IUIActions() = default;
    virtual void OnPoint(const Engine::InputContext& context) = 0;
    virtual void OnClick(const Engine::InputContext& context) = 0;
};

class IContactActions {
public:
    virtual ~IContactActions() = default;
    virtual void OnContactPress(const Engine::InputContext& context) = 0;
    virtual void OnContactPosition(const Engine::InputContext& context) = 0;
};

using ISwipeContactActions = IContactActions;
using IRotateItemActions = IContactActions;

class IBackActions {
public:
    virtual ~IBackActions() = default;
    virtual void OnGoBack(const Engine::InputContext& context) = 0;
};

class IRotateViewActions {
public:
    virtual ~IRotateViewActions() = default;
    virtual void OnLeft(const Engine::InputContext& context) = 0;
    virtual void OnRight(const Engine::InputContext& context) = 0;
};

/// One action map, and the objects that listen to all of its actions.
template <class Callbacks>
class MapActions {
public:
    explicit MapActions(Engine::InputActionMap& map) : map(map) {}

    void Enable() { map.Enable(); }
    void Disable() { map.Disable(); }
    bool IsEnabled() const { return map.IsEnabled(); }

    /// Adding the same object again does nothing. Remove it before it is gone.
    void AddCallbacks(Callbacks& callbacks) {
        const auto [entry, isNew] = listeners.try_emplace(&callbacks);
        if (!isNew)
            return;
        for (const auto& [action, handler] : handlers) {
            for (auto* event : {&action->started, &action->performed, &action->canceled})
                entry->second.push_back(event->Subscribe(std::bind_front(handler, &callbacks)));
        }
    }

    void RemoveCallbacks(Callbacks& callbacks) { listeners.erase(&callbacks); }

    /// Replaces all listeners by this one, or by none.
    void SetCallbacks(Callbacks* callbacks) {
        listeners.clear();
        if (callbacks)
            AddCallbacks(*callbacks);
    }

protected:
    using Handler = void (Callbacks::*)(const Engine::InputContext&);

    Engine::InputAction& Action(std::string_view name, Handler handler) {
        return *handlers.emplace_back(&map.GetAction(name), handler).first;
    }

private:
    Engine::InputActionMap& map;
    std::vector<std::pair<Engine::InputAction*, Handler>> handlers;
    std::map<Callbacks*, Engine::Subscriptions> listeners;
};

struct UIActions : MapActions<IUIActions> {
    using MapActions::MapActions;
    Engine::InputAction& Point = Action("Point", &IUIActions::OnPoint);
    Engine::InputAction& Click = Action("Click", &IUIActions::OnClick);
};

struct ContactActions : MapActions<IContactActions> {
    using MapActions::MapActions;
    Engine::InputAction& ContactPress = Action("ContactPress", &IContactActions::OnContactPress);
    Engine::InputAction& ContactPosition = Action("ContactPosition", &IContactActions::OnContactPosition);
};

struct BackActions : MapActions<IBackActions> {
    using MapActions::MapActions;
    Engine::InputAction& GoBack = Action("GoBack", &IBackActions::OnGoBack);
};

struct RotateViewActions : MapActions<IRotateViewActions> {
    using MapActions::MapActions;
    Engine::InputAction& Left = Action("Left", &IRotateViewActions::OnLeft);
    Engine::InputAction& Right = Action("Right", &IRotateViewActions::OnRight);
};

/// A private set of the game's actions, all disabled at first. Switching the scene's own set does not touch it.
class GameInput {
public:
    explicit GameInput(Engine::InputDevices& devices);

    void Enable() { asset.Enable(); }
    void Disable() { asset.Disable(); }
    const Engine::InputControlScheme& MainScheme() const;

    /// Bindings, masks, devices and look-ups by name are asked of the asset.
    Engine::InputActionAsset asset;

    UIActions UI{asset.GetActionMap("UI")};
    ContactActions SwipeContact{asset.GetActionMap("SwipeContact")};
    ContactActions RotateItem{asset.GetActionMap("RotateItem")};
    BackActions Back{asset.GetActionMap("Back")};
    RotateViewActions RotateView{asset.GetActionMap("RotateView")};
};

}
