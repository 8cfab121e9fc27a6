/*
 * Reaches the fields of a material through property identifiers. Two constant tables pair
 * identifiers with float and colour members. The vector getter and setter search these first and
 * then a list of other values, and the float and colour accessors all go through them, so the
 * kinds can be mixed.
 */
#include "Engine/Graphics/Material.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::pair<PropertyId, float Material::*> Floats[] = {
    {Material::DissolveAmount, &Material::dissolve},
    {"_AlphaClip", &Material::alphaClip},
    {"_Glow", &Material::glow},
    {"_Smoothness", &Material::gloss},
    {"_Metallic", &Material::metal},
    {"_Rim", &Material::rim},
    {"_Shade", &Material::shade},
};

constexpr std::pair<PropertyId, Color Material::*> Colors[] = {
    {Material::BaseColor, &Material::color},      {"_EmissionColor", &Material::emission},
    {"_DissolveColor", &Material::dissolveColor}, {"_SkyTop", &Material::skyTop},
    {"_SkyMiddle", &Material::skyMiddle},         {"_SkyBottom", &Material::skyBottom},
};

/// What a list of pairs holds for `id`, or null.
template <class Table>
auto* Find(Table& table, PropertyId id) {
    const auto found = std::ranges::find(table, id, [](const auto& entry) { return entry.first; });
    return found == std::end(table) ? nullptr : &found->second;
}

}

float Material::GetFloat(PropertyId id) const {
    // Reading a colour this way gives its red channel.
    return GetVector(id).x;
}

void Material::SetFloat(PropertyId id, float value) {
    // On anything but a float field this also clears the other three components: 0.5 set on
    // "_BaseColor" reads back as the colour (0.5, 0, 0, 0).
    SetVector(id, {value, 0, 0, 0});
}

Color Material::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

void Material::SetColor(PropertyId id, const Color& value) {
    SetVector(id, {value.r, value.g, value.b, value.a});
}

Vector4 Material::GetVector(PropertyId id) const {
    // Find returns a pointer to a table entry's member pointer, hence the two dereferences.
    if (const auto* field = Find(Floats, id))
        return {this->**field, 0, 0, 0};
    if (const auto* field = Find(Colors, id)) {
        const Color& value = this->**field;
        return {value.r, value.g, value.b, value.a};
    }
    const Vector4* other = Find(others, id);
    return other ? *other : Vector4();
}

void Material::SetVector(PropertyId id, const Vector4& value) {
    // A float field keeps only x and drops the rest.
    if (const auto* number = Find(Floats, id))
        this->** number = value.x;
    else if (const auto* tint = Find(Colors, id))
        this->** tint = {value.r, value.g, value.b, value.a};
    else if (Vector4* other = Find(others, id))
        *other = value;
    else
        others.emplace_back(id, value);
}

}
