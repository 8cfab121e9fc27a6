#pragma once

#include "Engine/Core/Handle.h"
#include "OstrelScript/CameraView/Direction.h"

#include <vector>

namespace Engine {
class SceneObject;
template <class>
class Type;
}

namespace OstrelScript {

/// An object that shows in one view only.
struct ObjectOnView {
    Engine::Handle<Engine::SceneObject> sceneObject;
    CameraView::Direction direction = CameraView::Direction::TopLeft;

    static void Describe(Engine::Type<ObjectOnView>& type);
};

/// Switches off the walls between the camera and the room. It borrows the room's lists.
class DefaultRoomView {
public:
    using Walls = std::vector<Engine::Handle<Engine::SceneObject>>;

    /// Throws unless there are four walls.
    DefaultRoomView(const Walls& walls, const std::vector<bool>& allowedRotations,
                    const std::vector<ObjectOnView>& onViews, bool oneWall);

    void SetView(int view);
    /// As it was last set, not reduced.
    int GetView() const { return currentView; }
    /// Shows the nearest view.
    void SetRotation(float rotation) { SetView(CameraView::NearestView(rotation)); }
    /// Changes over halfway.
    void SetRotation(int from, int to, float t) { SetView(t < 0.5f ? from : to); }

    bool IsAllowed(int view) const;
    bool IsAllowedRotation(float rotation) const { return IsAllowed(CameraView::NearestView(rotation)); }

private:
    const Walls& walls;
    const std::vector<bool>& allowedRotations;
    const std::vector<ObjectOnView>& objectOnViewList;
    bool oneWall;
    int currentView = 0;
};

}
