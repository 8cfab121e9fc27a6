/*
 * Queues input as it is fed and turns it into the state of one frame at a time. The feeding
 * methods only append to `pending`; `Advance` clears what belonged to the last frame, then admits
 * news from the front until one has to wait. The contact, the position and the held keys carry
 * over between frames. Listeners of `advanced` run last, so they see the finished frame.
 */
#include "Engine/Input/InputDevices.h"

namespace Engine {

std::optional<Key> KeyNamed(std::string_view name) {
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    // The arithmetic relies on the enum's unbroken order: 'c' is two steps after `Key::A`, which
    // is `Key::C`.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return after(Key::A, name[0] - 'a');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return after(Key::Digit0, name[0] - '0');

    static constexpr std::pair<std::string_view, Key> names[] = {
        {"escape", Key::Escape},       {"enter", Key::Enter},
        {"space", Key::Space},         {"tab", Key::Tab},
        {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"home", Key::Home},           {"end", Key::End},
        {"leftArrow", Key::LeftArrow}, {"rightArrow", Key::RightArrow},
        {"upArrow", Key::UpArrow},     {"downArrow", Key::DownArrow}};
    for (const auto& [known, key] : names) {
        if (known == name)
            return key;
    }
    return std::nullopt;
}

void InputDevices::FeedPress(Vector2 at, FingerId finger) {
    pending.push_back({News::Kind::Press, at, finger});
}

void InputDevices::FeedMove(Vector2 to, FingerId finger) {
    pending.push_back({News::Kind::Move, to, finger});
}

void InputDevices::FeedRelease(Vector2 at, FingerId finger) {
    pending.push_back({News::Kind::Release, at, finger});
}

void InputDevices::FeedCancel() {
    pending.push_back({News::Kind::Cancel});
}

void InputDevices::FeedRightPress() {
    pending.push_back({News::Kind::RightPress});
}

void InputDevices::FeedWheel(Vector2 notches) {
    pending.push_back({News::Kind::Wheel, notches});
}

void InputDevices::FeedKey(Key key, bool down) {
    // The key later indexes bitsets of `Key::Count` bits, so a value outside them must not get
    // into the queue.
    if (key > Key::None && key < Key::Count)
        pending.push_back({.kind = down ? News::Kind::KeyDown : News::Kind::KeyUp, .stroke = {key}});
}

void InputDevices::FeedText(std::string_view text) {
    pending.push_back({.kind = News::Kind::Text, .stroke = {Key::None, std::string(text)}});
}

void InputDevices::Advance() {
    pressedNow = releasedNow = cancelledNow = rightPressedNow = false;
    wheel = {};
    changed.reset();
    keystrokes.clear();
    // News that is refused stays at the front and holds back all behind it, which keeps the order
    // in which it was fed.
    while (!pending.empty() && Admit(pending.front()))
        pending.pop_front();
    advanced.Raise();
}

bool InputDevices::Admit(const News& news) {
    switch (news.kind) {
    case News::Kind::Press:
    case News::Kind::Move:
    case News::Kind::Release:
        return AdmitFinger(news);
    case News::Kind::Cancel:
        // A press or key change admitted in this frame must be seen before the cancel wipes it
        // out.
        if (pressedNow || changed.any())
            return false;
        if (contact)
            releasedNow = cancelledNow = true;
        contact.reset();
        held.reset();
        return true;
    case News::Kind::RightPress:
        // The old flag decides: the first right press gets in, a second one waits for the next
        // frame.
        return !std::exchange(rightPressedNow, true);
    case News::Kind::Wheel:
        wheel += news.vector;
        return true;
    case News::Kind::KeyDown:
    case News::Kind::KeyUp: {
        const auto key = static_cast<std::size_t>(news.stroke.key);
        const bool down = news.kind == News::Kind::KeyDown;
        // A key changes once a frame at most: of a down and an up fed together, the up waits. A
        // repeated down changes nothing here and only adds a keystroke below.
        if (held[key] != down) {
            if (changed[key])
                return false;
            held[key] = down;
            changed[key] = true;
        }
        if (down)
            keystrokes.push_back(news.stroke);
        return true;
    }
    case News::Kind::Text:
        keystrokes.push_back(news.stroke);
        return true;
    }
    return true;
}

bool InputDevices::AdmitFinger(const News& news) {
    // The frame of a press or a release reports the very place where it happened.
    if (pressedNow || releasedNow || rightPressedNow)
        return false;

    if (contact) {
        // News of another finger is dropped, not delayed. If that finger is still down after the
        // contact ends, its moves do nothing until it presses anew.
        if (*contact != news.finger)
            return true;
        position = news.vector;
        if (news.kind == News::Kind::Release) {
            contact.reset();
            releasedNow = true;
        }
    } else if (news.kind == News::Kind::Press) {
        position = news.vector;
        contact = news.finger;
        pressedNow = true;
    } else if (news.finger == Mouse) {
        position = news.vector;
    }
    return true;
}

}
