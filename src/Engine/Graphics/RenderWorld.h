#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class Light;
class Renderer;
struct Sheet;

/// Borrowed members in the order in which they joined. Each must leave before it is destroyed.
template <class T>
class Roster {
public:
    void Add(T& member) { members.push_back(&member); }
    void Remove(T& member) {
        // From the back, since what joined last tends to leave first.
        if (const auto found = std::find(members.rbegin(), members.rend(), &member); found != members.rend())
            members.erase(std::next(found).base());
    }

    std::span<T* const> All() const { return members; }

private:
    std::vector<T*> members;
};

/// Everything that is switched on and has a part in the picture.
class RenderWorld final : public Object {
public:
    /// The camera that draws first, or null.
    Camera* MainCamera() const;

    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<Renderer> renderers;
    Roster<Sheet> sheets;

    /// Raised before each picture, captures included: the moment to bring a sheet's drawing up to date.
    Event<> drawing;
};

}
