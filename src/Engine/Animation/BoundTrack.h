#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Handle.h"

#include <functional>

namespace Engine {

class SceneObject;
class TypeRegistry;

/// A track of a clip together with the property that it drives. Once the target is gone it does nothing.
class BoundTrack {
public:
    /// Any property, seen as one to four numbers.
    struct Property {
        Handle<Object> target;
        int size = 1;
        std::function<Vector4()> get;
        std::function<void(const Vector4&)> set;
        /// Euler angles fade along the shortest arc.
        bool isRotation = false;
    };

    /// Throws when `root` has no such object or property, or the keys do not fit it. The track must outlive this.
    BoundTrack(const AnimationTrack& track, SceneObject& root, const TypeRegistry& types);

    /// A weight below 1 mixes in the value that the property had when it was bound.
    void Apply(float time, float weight) const;

private:
    const AnimationTrack* track;
    Property property;
    /// The one number that the track drives, if it does not drive all.
    std::optional<int> part;
    Vector4 start;
};

}
