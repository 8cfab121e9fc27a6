#pragma once

#include "Engine/Core/TypeName.h"

#include <span>

namespace Engine {
struct FieldInfo;
}

// What authoring tools know of a field beyond its type. Nothing here changes how a level plays.
namespace OstrelScript::ZScript {

/// Names a label of the script, or lists some.
struct LabelDropdownAttribute {};
/// Names one of the strings that an `IStringOptions` offers.
struct StringOptionsDropdownAttribute {};
struct TaskDropdownAttribute {};
struct HintBoolDropdownAttribute {};
struct HintIntDropdownAttribute {};
/// Names a state of a stateful object.
struct StateDropdownAttribute {};
/// A sound that a tool can play.
struct PlaySoundButtonAttribute {};
/// A label that a tool can make into a sub-script.
struct LabelSubScriptButtonAttribute {};
/// Where a tool offers to add the `Else` and the `EndIf`.
struct IfAddButtonAttribute {};

// These three link to a trigger that holds the labels at which the script goes on.
struct FloatingChoiceLabelsAttribute {};
struct LabelChoiceAttribute {};
struct ItemTriggerLabelsAttribute {};

struct MarkedField {
    /// "Class.field"
    std::string_view field;
    Engine::TypeId marker;
};

std::span<const MarkedField> MarkedFields();
bool HasMarker(const Engine::FieldInfo& field, Engine::TypeId marker);

template <class Marker>
bool HasMarker(const Engine::FieldInfo& field) {
    return HasMarker(field, Engine::TypeId::Of<Marker>());
}

}
