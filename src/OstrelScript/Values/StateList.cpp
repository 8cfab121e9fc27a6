/*
 * Builds the automatic name of a state from a naming convention and its zero-based place in the
 * list.
 */
#include "OstrelScript/Values/StateList.h"

#include "Engine/Core/Error.h"

namespace OstrelScript {

std::string StateNamesHelper::MakeStateName(StateNameConvention nameConvention, int index) {
    const std::string number = std::to_string(index);
    switch (nameConvention) {
        using enum StateNameConvention;
    case OnOff:
    case OffOn:
        // OnOff gives On, Off and OffOn gives Off, On. There is no third word, so index 2 falls
        // through to State2.
        if (index == 0 || index == 1)
            return (index == 0) == (nameConvention == OnOff) ? "On" : "Off";
        [[fallthrough]];
    case StateN:
        return "State" + number;
    case PositionN:
        return "Position" + number;
    case RotationN:
        return "Rotation" + number;
    case PlacementN:
        return "Placement" + number;
    case TimeScale:
        return "TimeScale" + number;
    case Speed:
        return "Speed" + number;
    case LightIntensity:
        return "LightIntensity" + number;
    case Color:
        return "Color" + number;
    case Custom:
        return "index" + number;
    }
    // Reached when the value matches no enumerator, such as 5 cast to the enum.
    throw Engine::Error("nameConvention {} is out of range", static_cast<int>(nameConvention));
}

}
