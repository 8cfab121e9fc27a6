/*
 * Gives the view's components their readable text and the field names under which reflection knows
 * them, and measures the progress of an animation. The two forms are written by hand and apart
 * from each other, so a new member has to be added to each one that should show it.
 */
#include "ZView/World/ViewComponents.h"

#include "Engine/Reflection/Enum.h"
#include "Engine/Reflection/Type.h"
#include "ZView/World/Texts.h"

namespace ZView {

using Engine::EnumName;

std::string AroundView::ToString() const {
    return fmt::format("AroundView:: rotation: {}", rotation);
}

// The string is the name that reflection sees. It does not follow the member when that is renamed.
void AroundView::Describe(Engine::Type<AroundView>& type) {
    type.Field("rotation", &AroundView::rotation);
}

// This component has a text form but no `Describe`, unlike the room view at rest.
std::string AroundManualView::ToString() const {
    return fmt::format("AroundManualView:: rotation: {}", rotation);
}

// The vector goes through `ToText`, as enums elsewhere go through `EnumName`, to give the
// formatter a text.
std::string BaseView::ToString() const {
    return fmt::format("BaseView:: elevation: {}, distance: {}, fov: {}, basePosition: {}", elevation, distance, fov,
                       ToText(basePosition));
}

void BaseView::Describe(Engine::Type<BaseView>& type) {
    type.Field("elevation", &BaseView::elevation)
        .Field("distance", &BaseView::distance)
        .Field("fov", &BaseView::fov)
        .Field("basePosition", &BaseView::basePosition);
}

std::string CloseupView::ToString() const {
    return fmt::format(
        "CloseupView:: rotation: {}, exitDuration: {}, exitMoveEasing: {}, exitRotateEasing: {}, zoomId: {}", rotation,
        exitDuration, EnumName(exitMoveEasing), EnumName(exitRotateEasing), zoomId);
}

void CloseupView::Describe(Engine::Type<CloseupView>& type) {
    type.Field("rotation", &CloseupView::rotation)
        .Field("exitDuration", &CloseupView::exitDuration)
        .Field("exitMoveEasing", &CloseupView::exitMoveEasing)
        .Field("exitRotateEasing", &CloseupView::exitRotateEasing)
        .Field("zoomId", &CloseupView::zoomId);
}

std::string Level::ToString() const {
    return fmt::format("Level:: viewId: {}, level: {}", viewId, EnumName(level));
}

void Level::Describe(Engine::Type<Level>& type) {
    type.Field("viewId", &Level::viewId).Field("level", &Level::level);
}

std::string Placement::ToString() const {
    return fmt::format("Placement: pos={}, rot={}, fov={}", ToText(position), ToText(rotation), fov);
}

void Placement::Describe(Engine::Type<Placement>& type) {
    type.Field("position", &Placement::position).Field("rotation", &Placement::rotation).Field("fov", &Placement::fov);
}

// `IsOver` is asked first, so a duration of 0 gives 1 and is never divided by. With a duration of
// 2, an elapsed time of 0.5 gives 0.25, 3 gives 1, and a negative time is clamped to 0.
float Progress(float elapsed, float duration) {
    return IsOver(elapsed, duration) ? 1 : Engine::Clamp01(elapsed / duration);
}

}
