#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "OstrelScript/CameraView/Placement.h"
#include "OstrelScript/Values/IValue.h"

#include <algorithm>

namespace OstrelScript {

enum class StateNameConvention {
    StateN = 0,
    PositionN = 1,
    RotationN = 2,
    OnOff = 3,
    OffOn = 4,
    PlacementN = 30,
    TimeScale = 40,
    Speed = 50,
    LightIntensity = 60,
    Color = 70,
    Custom = 100,
};

namespace StateNamesHelper {
std::string MakeStateName(StateNameConvention nameConvention, int index);
}

/// How a list of `T` names its states unless told otherwise.
template <class T>
inline constexpr StateNameConvention usualNameConvention = StateNameConvention::StateN;
template <>
inline constexpr StateNameConvention usualNameConvention<bool> = StateNameConvention::OnOff;
template <>
inline constexpr StateNameConvention usualNameConvention<float> = StateNameConvention::PositionN;
template <>
inline constexpr StateNameConvention usualNameConvention<Engine::Vector3> = StateNameConvention::PositionN;
template <>
inline constexpr StateNameConvention usualNameConvention<Engine::Quaternion> = StateNameConvention::RotationN;
template <>
inline constexpr StateNameConvention usualNameConvention<Engine::Color> = StateNameConvention::Color;
template <>
inline constexpr StateNameConvention usualNameConvention<Placement> = StateNameConvention::PlacementN;

template <class T>
struct StateItem {
    static void Describe(Engine::Type<StateItem>& type) {
        type.Field("state", &StateItem::state).Field("value", &StateItem::value).Shorthand("value");
    }

    std::string state;
    T value{};
};

/// The named values of an endpoint, such as a drawer's closed and open positions. Data may write just the list of
/// items, and just the value for an item, which then gets the automatic name of its place.
template <class T>
class StateList {
public:
    using Item = StateItem<T>;

    StateList() = default;
    explicit StateList(StateNameConvention nameConvention) : nameConvention(nameConvention) {}

    const std::vector<Item>& States() const { return states; }
    std::vector<Item>& States() { return states; }
    int Count() const { return static_cast<int>(states.size()); }
    Engine::TypeId StateType() const { return Engine::TypeId::Of<T>(); }

    bool HasState(std::string_view state) const { return Find(state) != states.end(); }

    /// The value of the first state of that name. Without one: -1, opaque black, the identity rotation or zero.
    T GetStateValue(std::string_view state) const {
        if (const auto item = Find(state); item != states.end())
            return item->value;
        if constexpr (std::is_same_v<T, int>)
            return -1;
        else if constexpr (std::is_same_v<T, Engine::Color>)
            return Engine::Color::Black();
        else
            return T{};
    }

    void AddValue(const T& value, std::string name) { states.push_back({std::move(name), value}); }
    void AddValue(const T& value) { AddValue(value, NameAt(Count())); }
    void Clear() { states.clear(); }

    /// The item that an authoring tool appends next: it starts with the value of the last one.
    Item CustomAdd() const {
        if constexpr (!std::is_same_v<T, Engine::Quaternion>)
            Engine::Log::Info("CustomAdd");
        Item item{NameAt(Count()), states.empty() ? T{} : states.back().value};
        if constexpr (std::is_same_v<T, Placement>)
            Engine::Log::Info("sip: {} {}", item.state, item.value.ToString());
        return item;
    }

    static void Describe(Engine::Type<StateList>& type) {
        type.Field("nameConvention", &StateList::nameConvention).Field("states", &StateList::states);
        type.Shorthand("states");
    }

    void OnLoaded() {
        for (int index = 0; Item & item : states) {
            if (item.state.empty())
                item.state = NameAt(index);
            ++index;
        }
    }

private:
    auto Find(std::string_view state) const { return std::ranges::find(states, state, &Item::state); }
    std::string NameAt(int index) const { return StateNamesHelper::MakeStateName(nameConvention, index); }

    StateNameConvention nameConvention = usualNameConvention<T>;
    std::vector<Item> states;
};

using StateListBool = StateList<bool>;
using StateListColor = StateList<Engine::Color>;
using StateListFloat = StateList<float>;
using StateListInt = StateList<int>;
using StateListPlacement = StateList<Placement>;
using StateListQt = StateList<Engine::Quaternion>;
using StateListString = StateList<std::string>;
using StateListV3 = StateList<Engine::Vector3>;

}
