#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Math.h"

#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// clang-format off
/// The letters and the digits each run in order.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    /// Also the back key of a phone.
    Escape,
    Enter, Space, Tab, Backspace, Delete, Home, End, LeftArrow, RightArrow, UpArrow, DownArrow,
    Count
};
// clang-format on

/// The key that a binding calls "a", "7", "escape" or "leftArrow".
std::optional<Key> KeyNamed(std::string_view name);

/// One step of typing: a key going down or repeating, or else some text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// The finger and the keyboard as they stand in this frame. The window or a test feeds it at any time; `Advance`
/// lets the news in. Nothing goes down and up within one frame, so the shortest tap is still seen as held once.
///
/// Positions are phone pixels from the bottom left. The first finger down is the contact; others are ignored.
class InputDevices final : public Object {
public:
    using FingerId = std::int64_t;
    static constexpr FingerId Mouse = -1;

    void FeedPress(Vector2 position, FingerId finger = Mouse);
    /// Also for a mouse that hovers.
    void FeedMove(Vector2 position, FingerId finger = Mouse);
    void FeedRelease(Vector2 position, FingerId finger = Mouse);
    /// Ends the contact without a click and lets go of every key, as when the window loses the focus.
    void FeedCancel();
    /// The right mouse button went down where the mouse is. It makes no contact.
    void FeedRightPress();
    /// In notches; positive y is away from the user.
    void FeedWheel(Vector2 notches);
    /// Feeding a held key as down again is a repeat.
    void FeedKey(Key key, bool down);
    /// UTF-8.
    void FeedText(std::string_view text);

    /// Begins a frame.
    void Advance();

    Vector2 Position() const { return position; }
    bool IsPressed() const { return contact.has_value(); }
    bool WasPressed() const { return pressedNow; }
    bool WasReleased() const { return releasedNow; }
    /// Whether this frame's release was not the user's doing.
    bool WasCancelled() const { return cancelledNow; }
    bool WasRightPressed() const { return rightPressedNow; }
    Vector2 Wheel() const { return wheel; }

    bool IsPressed(Key key) const { return held[static_cast<std::size_t>(key)]; }
    bool WasPressed(Key key) const { return IsPressed(key) && changed[static_cast<std::size_t>(key)]; }
    std::span<const Keystroke> Keystrokes() const { return keystrokes; }

    /// Whether a text input has the focus, so that a phone should show its keyboard.
    bool WantsText() const { return wantsText; }
    void SetWantsText(bool wants) { wantsText = wants; }

    /// Whether an ad, a problem report or the like lies over the game; input actions hear nothing meanwhile.
    bool IsCovered() const { return covered; }
    void SetCovered(bool isCovered) { covered = isCovered; }

    /// Raised at the end of `Advance`.
    Event<> advanced;

private:
    struct News {
        enum class Kind { Press, Move, Release, Cancel, RightPress, Wheel, KeyDown, KeyUp, Text } kind;
        Vector2 vector;
        FingerId finger = Mouse;
        Keystroke stroke;
    };

    /// False when it has to wait for the next frame.
    bool Admit(const News& news);
    bool AdmitFinger(const News& news);

    std::deque<News> pending;
    std::optional<FingerId> contact;
    Vector2 position;
    Vector2 wheel;
    bool pressedNow = false;
    bool releasedNow = false;
    bool cancelledNow = false;
    bool rightPressedNow = false;
    bool wantsText = false;
    bool covered = false;
    std::bitset<static_cast<std::size_t>(Key::Count)> held;
    std::bitset<static_cast<std::size_t>(Key::Count)> changed;
    std::vector<Keystroke> keystrokes;
};

}
