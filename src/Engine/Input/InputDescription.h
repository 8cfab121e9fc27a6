#pragma once

#include "Engine/Assets/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

template <class T>
class Type;

enum class InputActionType {
    /// Starts and is performed when a control goes down; is cancelled when it comes up.
    Button,
    /// Is performed at every change of a control.
    PassThrough,
};

struct InputBinding {
    /// Such as "<Pointer>/press", "<Keyboard>/leftArrow" or "*/{Back}". That of a device we lack binds nothing.
    std::string path;
    std::string action;
    /// Separated by semicolons.
    std::string groups;

    /// Whether it agrees with every field that `mask` fills in.
    bool Matches(const InputBinding& mask) const;

    static void Describe(Type<InputBinding>& type);
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;

    static void Describe(Type<InputControlScheme>& type);
};

/// Action maps as authored. Every `InputActionAsset` made from it is independent of the others.
struct InputDescription final : Asset {
    struct Action {
        std::string name;
        std::string id;
        InputActionType type = InputActionType::Button;
        /// Whether a control that is already in use counts when the action is enabled.
        bool initialStateCheck = false;

        static void Describe(Type<Action>& type);
    };

    struct Map {
        std::string name;
        std::string id;
        std::vector<Action> actions;
        std::vector<InputBinding> bindings;

        static void Describe(Type<Map>& type);
    };

    std::string name;
    std::vector<Map> maps;
    std::vector<InputControlScheme> controlSchemes;

    static InputDescription Parse(std::string_view json);
    static void Describe(Type<InputDescription>& type);
};

}
