#pragma once

#include "Engine/Entities/EntityWorld.h"
#include "Engine/Math/Math.h"
#include "OstrelScript/CloseupLevel.h"
#include "OstrelScript/Easing.h"

#include <string>

namespace Engine {
template <class T>
class Type;
}

namespace ZView {

using Engine::Entity;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using OstrelScript::CloseupLevel;
using OstrelScript::EasingType;

/// A room view at rest.
struct AroundView {
    /// Quarter-turns to the left. Never reduced: its readers take it modulo 4.
    int rotation = 0;

    std::string ToString() const;
    static void Describe(Engine::Type<AroundView>& type);
};

/// A room view while the player drags it.
struct AroundManualView {
    float rotation = 0;

    std::string ToString() const;
};

/// How the camera looks at a room. Angles are degrees.
struct BaseView {
    float elevation = 0;
    float distance = 0;
    float fov = 0;
    /// The point that it looks at.
    Vector3 basePosition;

    std::string ToString() const;
    static void Describe(Engine::Type<BaseView>& type);
};

struct CloseupView {
    /// Of the room view from which the stack of close-ups was entered.
    int rotation = 0;
    float exitDuration = 0;
    EasingType exitMoveEasing{};
    EasingType exitRotateEasing{};
    /// The instance id of its zoom object, or 0.
    int zoomId = 0;

    std::string ToString() const;
    static void Describe(Engine::Type<CloseupView>& type);
};

/// What a view shows; the default is a room view. Transitions and dragged views have none.
struct Level {
    /// The instance id of the close-up or the inspected item.
    int viewId = 0;
    CloseupLevel level = CloseupLevel::NoCloseup;

    std::string ToString() const;
    static void Describe(Engine::Type<Level>& type);
};

struct Placement {
    Vector3 position;
    Quaternion rotation;
    /// 0 or less leaves the camera's as it is.
    float fov = 0;

    std::string ToString() const;
    static void Describe(Engine::Type<Placement>& type);
};

/// Marks the one entity whose `Placement` drives the camera: a view, or the transition between two.
struct CurrentViewTag {};

/// The view that a close-up, an inspection or a drag was entered from.
struct Parent {
    Entity link;
};

/// The source of a transition.
struct Previous {
    Entity link;
};

/// The target of a transition.
struct Next {
    Entity link;
};

/// Marks a signal or a report.
struct OneFrameTag {
    /// How many further runs it lives through.
    int ttl = 0;
};

/// How far an animation has come, in [0, 1]; one without a length is over.
float Progress(float elapsed, float duration);

inline bool IsOver(float elapsed, float duration) {
    return !(elapsed < duration);
}

}
