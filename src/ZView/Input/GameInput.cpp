/*
 * Describes the game's input actions as JSON text and builds an asset from it for every GameInput.
 * The text gives the maps, their actions and the device paths that drive them; the constructor
 * parses it, and the wrappers in the header then fetch maps and actions by the names used here. A
 * name changed on one side must be changed on the other.
 */
#include "ZView/Input/GameInput.h"

#include "Engine/Core/Error.h"

namespace Porvan::Input {

namespace {

// SwipeContact and RotateItem hold the same actions on the same pointer paths, but as two maps
// they can be switched on and off separately.
constexpr std::string_view Description = R"({
  "name": "GameInput",
  "controlSchemes": [ { "name": "Main", "bindingGroup": "Main" } ],
  "maps": [
    { "name": "UI",
      "actions": [
        { "name": "Point", "type": "PassThrough", "initialStateCheck": true },
        { "name": "Click", "type": "PassThrough", "initialStateCheck": true } ],
      "bindings": [
        { "path": "<Mouse>/leftButton", "action": "Click", "groups": "Main" },
        { "path": "<Pen>/tip", "action": "Click", "groups": "Main" },
        { "path": "<Touchscreen>/touch*/press", "action": "Click", "groups": "Main" },
        { "path": "<XRController>/trigger", "action": "Click", "groups": "Main" },
        { "path": "<Mouse>/position", "action": "Point", "groups": "Main" },
        { "path": "<Pen>/position", "action": "Point", "groups": "Main" },
        { "path": "<Touchscreen>/touch*/position", "action": "Point", "groups": "Main" } ] },
    { "name": "SwipeContact",
      "actions": [ { "name": "ContactPress" }, { "name": "ContactPosition", "type": "PassThrough" } ],
      "bindings": [
        { "path": "<Pointer>/press", "action": "ContactPress", "groups": "MainMobile" },
        { "path": "<Pointer>/position", "action": "ContactPosition", "groups": "MainMobile" } ] },
    { "name": "RotateItem",
      "actions": [ { "name": "ContactPress" }, { "name": "ContactPosition", "type": "PassThrough" } ],
      "bindings": [
        { "path": "<Pointer>/press", "action": "ContactPress", "groups": "MainMobile" },
        { "path": "<Pointer>/position", "action": "ContactPosition", "groups": "MainMobile" } ] },
    { "name": "Back",
      "actions": [ { "name": "GoBack" } ],
      "bindings": [ { "path": "*/{Back}", "action": "GoBack" } ] },
    { "name": "RotateView",
      "actions": [ { "name": "Left" }, { "name": "Right" } ],
      "bindings": [
        { "path": "<Keyboard>/rightArrow", "action": "Right", "groups": "Main" },
        { "path": "<Keyboard>/leftArrow", "action": "Left", "groups": "Main" } ] } ] })";

}

// The asset has to exist before the map wrappers that are initialised from it, which holds because
// the class declares it ahead of them.
GameInput::GameInput(Engine::InputDevices& devices) : asset(devices, Engine::InputDescription::Parse(Description)) {}

const Engine::InputControlScheme& GameInput::MainScheme() const {
    const auto& schemes = asset.ControlSchemes();
    const auto main = std::ranges::find(schemes, "Main", &Engine::InputControlScheme::name);
    // With no scheme of that name, find returns the end and the index equals the number of
    // schemes, so the bounds check is left to At.
    return Engine::At(schemes, main - schemes.begin(), "the control scheme Main");
}

}
