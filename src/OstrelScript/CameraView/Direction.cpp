/*
 * Converts between rotations counted in views, view indexes and the one-bit flags that make up
 * view sets. Rotations are rounded to an index, which is wrapped into range before it becomes a
 * flag.
 */
#include "OstrelScript/CameraView/Direction.h"

#include "Engine/Core/Error.h"
#include "Engine/Math/Math.h"
#include "Engine/Reflection/Enum.h"

namespace OstrelScript::CameraView {

namespace {

// Wrapping comes before the shift, which must not be negative: view -1 becomes 3 and gives 1 << 3
// = 8, `BL_TL`.
ViewDirection FlagOf(int view) {
    return static_cast<ViewDirection>(1 << Engine::Wrap(view, ViewCount));
}

}

Direction GetDirection(ViewDirection viewDirection) {
    for (int view = 0; view < ViewCount; ++view) {
        // Equality, not overlap, so empty and combined sets fall through to the error.
        if (viewDirection == FlagOf(view))
            return static_cast<Direction>(view);
    }
    throw Engine::Error("viewDirection: {} is not a single view", ToString(viewDirection));
}

int NearestView(float rotation) {
    // Floor keeps halves going up below zero too: -0.5 gives -1 with a remainder of 0.5, hence 0.
    const float whole = std::floor(rotation);
    return Engine::FloorToInt(rotation - whole >= 0.5f ? whole + 1 : whole);
}

ViewDirection CoerceDirection(float rotation) {
    return FlagOf(NearestView(rotation));
}

int GetNearest(ViewDirection allowed, float rotation) {
    const auto reduced = [](float turned) { return Engine::TruncateToInt(Engine::Repeat(turned, ViewCount)); };
    // For `TL_TR` and a rotation of 1.2, views 1 and 2 fail, then 0.2 matches and yields 0. When
    // both neighbours are allowed, the positive turn wins.
    for (const float turn : {0.0f, 1.0f, -1.0f}) {
        if (Overlaps(allowed, CoerceDirection(rotation + turn)))
            return reduced(rotation + turn);
    }
    // Only the opposite view remains; an empty set also ends here.
    return reduced(rotation + 2);
}

std::string ToString(ViewDirection viewDirection) {
    std::string text;
    for (int view = 0; view < ViewCount; ++view) {
        if (Overlaps(viewDirection, FlagOf(view)))
            text += (text.empty() ? "" : ", ") + Engine::EnumName(FlagOf(view));
    }
    return text.empty() ? Engine::EnumName(viewDirection) : text;
}

}
