/*
 * Connects an animation track to the property it names and writes the track's value there, for a
 * given time and fade weight. The constructor finds the object, takes a part such as ".x" off the
 * name, and has FindProperty make a pair of closures that read and write up to four numbers,
 * whatever the real type. It then records the value found, from which Apply blends while the
 * weight is below 1. Wrong names and number counts are errors at binding, so Apply checks only
 * that the target still exists.
 */
#include "Engine/Animation/BoundTrack.h"

#include "Engine/Animation/IAnimatable.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/Component.h"

namespace Engine {

namespace {

using Property = BoundTrack::Property;

/// Takes ".x", ".g" or the like off the end of a property's name.
std::optional<int> TakePart(std::string_view& name) {
    // Both sets of letters share positions modulo 4: ".g" is found at 5 and gives part 1, as ".y"
    // does. An empty name looks for a dot, which is not in the list, so back() is not called on
    // it.
    const std::size_t found = std::string_view("xyzwrgba").find(name.empty() ? '.' : name.back());
    if (name.size() < 3 || name[name.size() - 2] != '.' || found == std::string_view::npos)
        return std::nullopt;
    name.remove_suffix(2);
    return static_cast<int>(found % 4);
}

template <class T>
constexpr int NumbersIn() {
    if constexpr (std::is_arithmetic_v<T>)
        return 1;
    else if constexpr (std::is_same_v<T, Color>)
        return 4;
    else
        return T::length();
}

template <class T>
Vector4 ToNumbers(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return {value, 0, 0, 0};
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else {
        Vector4 numbers;
        for (int i = 0; i < T::length(); ++i)
            numbers[i] = value[i];
        return numbers;
    }
}

// A flag is on from 0.5, so smooth keys from 0 to 1 switch it halfway. Whole numbers are rounded,
// and vectors drop the numbers they have no room for.
template <class T>
T FromNumbers(const Vector4& numbers) {
    if constexpr (std::is_same_v<T, bool>)
        return numbers.x >= 0.5f;
    else if constexpr (std::is_same_v<T, int>)
        return RoundToInt(numbers.x);
    else if constexpr (std::is_same_v<T, float>)
        return numbers.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    else
        return T(numbers);
}

template <class Get, class Set>
Property PropertyOf(Object& target, Get get, Set set) {
    using T = std::remove_cvref_t<decltype(get())>;
    // An unchanged value is not written, which would make colliders and canvases work for nothing.
    const auto write = [get, set](const Vector4& numbers) {
        if (const T value = FromNumbers<T>(numbers); value != get())
            set(value);
    };
    return {target, NumbersIn<T>(), [get] { return ToNumbers(get()); }, write};
}

template <class Target, class Get, class Set>
Property Accessors(Target& target, Get get, Set set) {
    // Binds a raw pointer, valid only while the target lives, which is why Apply tests
    // property.target before it uses the closures.
    return PropertyOf(target, std::bind_front(get, &target), std::bind_front(set, &target));
}

template <class T>
Property StoredField(Component& component, void* address) {
    // The address carries no type, so the caller must have matched T to the field's shape.
    T& field = *static_cast<T*>(address);
    return PropertyOf(
        component, [&field] { return field; },
        [&field, listener = dynamic_cast<IAnimatable*>(&component)](const T& value) {
            // Written before the listener is told, so that it finds the new value.
            field = value;
            if (listener)
                listener->OnFieldsAnimated();
        });
}

Property ComponentField(SceneObject& object, std::string_view className, std::string_view fieldName,
                        const TypeRegistry& types) {
    const RegisteredType* type = types.Find(className);
    const auto components = object.Components();
    // Compares the registered type of each component's own class, so one of a derived class is not
    // found under its base's name. The first match is taken.
    const auto found =
        std::ranges::find_if(components, [&](Component* one) { return types.Find(typeid(*one)) == type; });
    // An unknown class name gives null, which an unregistered component would match, so the type
    // is tested as well.
    if (!type || found == components.end())
        throw Error("{} has no component \"{}\"", object.Path(), className);
    Component& component = **found;
    if (fieldName == "enabled")
        return Accessors(component, &Component::IsEnabled, &Component::SetEnabled);

    const FieldInfo* field = type->Class()->FindField(fieldName);
    if (!field)
        throw Error("no field \"{}\" in {}", fieldName, className);
    // The cast to void gives the start of the whole object, which may differ from that of its
    // Component part.
    void* address = field->In(dynamic_cast<void*>(&component));
    if (field->shape == &ShapeOf<int>())
        return StoredField<int>(component, address);
    switch (field->shape->kind) {
    case Shape::Kind::Bool:
        return StoredField<bool>(component, address);
    case Shape::Kind::Float:
        return StoredField<float>(component, address);
    case Shape::Kind::Vector2:
        return StoredField<Vector2>(component, address);
    case Shape::Kind::Vector3:
        return StoredField<Vector3>(component, address);
    case Shape::Kind::Vector4:
        return StoredField<Vector4>(component, address);
    case Shape::Kind::Color:
        return StoredField<Color>(component, address);
    default:
        throw Error("only a number, a flag, a vector or a colour can be animated");
    }
}

// The track decides between colour and number: a part such as ".r", or more than one number in a
// key, means a colour. The renderer is asked for its material at each access, so none is held
// here.
Property MaterialProperty(SceneObject& object, PropertyId id, bool isColor) {
    Renderer& renderer = object.RequireComponent<Renderer>();
    if (isColor) {
        return PropertyOf(
            renderer, [&renderer, id] { return renderer.GetMaterial().GetColor(id); },
            [&renderer, id](const Color& color) { renderer.GetMaterial().SetColor(id, color); });
    }
    return PropertyOf(
        renderer, [&renderer, id] { return renderer.GetMaterial().GetFloat(id); },
        [&renderer, id](float value) { renderer.GetMaterial().SetFloat(id, value); });
}

Property FindProperty(SceneObject& object, std::string_view name, bool hasParts, const TypeRegistry& types) {
    Transform& transform = object.GetTransform();
    if (name == "position")
        return Accessors(transform, &Transform::LocalPosition, &Transform::SetLocalPosition);
    if (name == "scale")
        return Accessors(transform, &Transform::LocalScale, &Transform::SetLocalScale);
    if (name == "active")
        return Accessors(object, &SceneObject::IsActiveSelf, &SceneObject::SetActive);
    if (name == "rotation") {
        Property rotation = Accessors(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
        rotation.isRotation = true;
        return rotation;
    }

    // The last dot splits the name, so what stands before it may contain dots of its own.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        throw Error("expected position, rotation, scale, active, material.<property> or <class>.<field>");
    if (name.substr(0, dot) == "material")
        return MaterialProperty(object, PropertyId(name.substr(dot + 1)), hasParts);
    return ComponentField(object, name.substr(0, dot), name.substr(dot + 1), types);
}

}

BoundTrack::BoundTrack(const AnimationTrack& track, SceneObject& root, const TypeRegistry& types) : track(&track) {
    SceneObject* object = track.path.empty() ? &root : root.Find(track.path);
    if (!object)
        throw Error("no object \"{}\" below {}", track.path, root.Path());
    std::string_view name = track.property;
    part = TakePart(name);
    const int given = static_cast<int>(track.curves.size());
    property = FindProperty(*object, name, part || given > 1, types);
    // An empty part compares as less than any number and passes; "scale.w" is part 3 of a property
    // with 3 numbers and is refused.
    if (part >= property.size)
        throw Error("the property has only {} numbers", property.size);
    // A whole "scale" takes three numbers, or one that Apply gives to all three; two are an error.
    if (const int expected = part ? 1 : property.size; given != expected && given != 1)
        throw Error("expected {} numbers after the time of a key, not {}", expected, given);
    start = property.get();
}

void BoundTrack::Apply(float time, float weight) const {
    if (!property.target)
        return;
    Vector4 value = track->Evaluate(time);
    if (part) {
        // The setter takes the whole value, so the other numbers have to be filled in: for
        // "position.y", x and z are read back from the object.
        const float number = value.x;
        // Angles that are read back flip about once x passes 90, so a rotation keeps the two that it started with.
        value = property.isRotation ? start : property.get();
        value[*part] = number;
    } else if (track->curves.size() == 1) {
        value = Vector4(value.x);
    }

    // Rotations blend as rotations: number by number, halfway from 350 to 10 degrees would be 180.
    // For a part of anything else only that number is blended. From a weight of 1 the value is
    // written as it is.
    if (weight < 1 && property.isRotation)
        value = Vector4(ToEuler(Slerp(FromEuler(start), FromEuler(value), weight)), 0);
    else if (weight < 1 && part)
        value[*part] = Lerp(start[*part], value[*part], weight);
    else if (weight < 1)
        value = Lerp(start, value, weight);
    property.set(value);
}

}
