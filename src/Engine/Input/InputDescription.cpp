/*
 * Names the fields of authored input maps for reflection, so that `Parse` can have PlainJson build
 * a whole description from JSON text, and decides whether a binding fits a mask.
 */
#include "Engine/Input/InputDescription.h"

#include "Engine/Serialization/PlainJson.h"

namespace Engine {

// An empty mask field accepts anything. Both sides of the groups are wrapped in semicolons so that
// only whole names match: "Key" is not found in ";Keyboard;Touch;", but "Touch" is. The mask's
// groups are sought as one run, so "A;C" does not match "A;B;C".
bool InputBinding::Matches(const InputBinding& mask) const {
    return (mask.path.empty() || mask.path == path) && (mask.action.empty() || mask.action == action) &&
           (mask.groups.empty() || (';' + groups + ';').find(';' + mask.groups + ';') != std::string::npos);
}

void InputBinding::Describe(Type<InputBinding>& type) {
    type.Field("path", &InputBinding::path)
        .Field("action", &InputBinding::action)
        .Field("groups", &InputBinding::groups);
}

void InputControlScheme::Describe(Type<InputControlScheme>& type) {
    type.Field("name", &InputControlScheme::name).Field("bindingGroup", &InputControlScheme::bindingGroup);
}

void InputDescription::Action::Describe(Type<Action>& type) {
    type.Field("name", &Action::name)
        .Field("id", &Action::id)
        .Field("type", &Action::type)
        .Field("initialStateCheck", &Action::initialStateCheck);
}

void InputDescription::Map::Describe(Type<Map>& type) {
    type.Field("name", &Map::name)
        .Field("id", &Map::id)
        .Field("actions", &Map::actions)
        .Field("bindings", &Map::bindings);
}

InputDescription InputDescription::Parse(std::string_view json) {
    return PlainJson::Read<InputDescription>(json);
}

void InputDescription::Describe(Type<InputDescription>& type) {
    type.Field("name", &InputDescription::name)
        .Field("maps", &InputDescription::maps)
        .Field("controlSchemes", &InputDescription::controlSchemes);
}

}
