#pragma once

#include <string>

namespace OstrelScript::CameraView {

/// A room is seen from this many views, a quarter-turn apart. View indexes are not reduced: -1 stands for 3.
inline constexpr int ViewCount = 4;

enum class Direction { TopLeft, TopRight, BottomRight, BottomLeft };

/// A set of views.
enum class ViewDirection { Unset = 0, TL_TR = 1, TR_BR = 2, BR_BL = 4, BL_TL = 8 };

constexpr bool IsFlags(ViewDirection) {
    return true;
}

constexpr ViewDirection operator|(ViewDirection a, ViewDirection b) {
    return static_cast<ViewDirection>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether every view of `part` is in `whole`.
constexpr bool Overlaps(ViewDirection whole, ViewDirection part) {
    return (whole | part) == whole;
}

/// Throws unless the set holds exactly one view.
Direction GetDirection(ViewDirection viewDirection);

/// The view nearest to a rotation counted in views; halves go up.
int NearestView(float rotation);
ViewDirection CoerceDirection(float rotation);

/// The rotation, turned by as few views as brings it into `allowed`, then reduced and rounded down.
int GetNearest(ViewDirection allowed, float rotation);

/// The names of its views joined by ", ".
std::string ToString(ViewDirection viewDirection);

}
