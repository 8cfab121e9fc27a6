#pragma once

#include "Engine/Input/InputDevices.h"
#include "Engine/Math/Rect.h"
#include "support/TestWorld.h"

namespace Engine {
class RectTransform;
}

namespace Testing {

/// The rectangle of a rect on a screen canvas, in phone pixels from the bottom left; none elsewhere.
std::optional<Engine::Rect> ScreenRectOf(const Engine::RectTransform& rect);
/// "(10, 20)-(30, 40)", to the pixel.
std::string Describe(const Engine::Rect& area);

/// The player's hand: it feeds the input devices and steps the world, so everything goes through the real layout and
/// picking. Points are phone pixels from the bottom left; objects are named as for `TestWorld::Object`.
class Hand {
public:
    explicit Hand(TestWorld& world) : world(world) {}

    /// A point at which a finger reaches the object or one below it, on a canvas or by a collider. The camera's ray
    /// caster is not asked, since the game switches it on as a touch begins.
    std::optional<Engine::Vector2> TryPointOf(const Engine::SceneObject& object);
    /// Throws, saying what is in the way, when there is none.
    Engine::Vector2 PointOf(const Engine::SceneObject& object);
    Engine::Vector2 PointOf(std::string_view path) { return PointOf(world.Object(path)); }
    bool CanReach(std::string_view path) { return TryPointOf(world.Object(path)).has_value(); }
    /// Where the middle of the object is on screen, whether or not it can be touched.
    Engine::Vector2 CenterOf(std::string_view path);

    /// One frame down and one up.
    void Tap(Engine::Vector2 point);
    void Tap(const Engine::SceneObject& object) { Tap(PointOf(object)); }
    void Tap(std::string_view path) { Tap(PointOf(path)); }
    /// As a finger taps: it rests a tenth of a second before it lets go.
    void FingerTap(Engine::Vector2 point);
    void FingerTap(std::string_view path) { FingerTap(PointOf(path)); }

    void Press(Engine::Vector2 point);
    void Press(std::string_view path) { Press(PointOf(path)); }
    /// In a straight line, at an even speed.
    void MoveTo(Engine::Vector2 point, float seconds = 0.2f);
    void Release();
    /// Comes to rest before it lets go.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, float seconds = 0.3f);
    void Drag(std::string_view from, std::string_view to) { Drag(PointOf(from), PointOf(to)); }
    /// Quick, through the middle of the screen, and let go on the move.
    void Swipe(Engine::Vector2 by);

    void Type(std::string_view text);
    void PressKey(Engine::Key key);
    void Back() { PressKey(Engine::Key::Escape); }

private:
    Engine::InputDevices& Devices() { return world.Resolve<Engine::InputDevices>(); }
    /// Screen points over the object and those below it, the middles first.
    std::vector<Engine::Vector2> Candidates(const Engine::SceneObject& object);
    const Engine::SceneObject* ObjectAt(Engine::Vector2 point);

    TestWorld& world;
};

}
