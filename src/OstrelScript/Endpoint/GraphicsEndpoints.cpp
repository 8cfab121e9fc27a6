/*
 * Connects endpoints to the colours, text, particle rate and material properties that they drive.
 * `Construct` comes first, because it stores the settings it is given or fills an empty link from
 * the endpoint's own object. After that, reads and writes go straight to the engine object and no
 * copy is kept, so a read also shows what other code has changed.
 */
#include "OstrelScript/Endpoint/GraphicsEndpoints.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/Endpoint/Require.h"

namespace OstrelScript::Endpoint {

using Engine::Color;

// The settings are passed in and not looked up with `DefaultToOwn`, as they are not a component of
// the endpoint's object.
void EndpointAmbientColor::Construct(Engine::RenderSettings& renderSettings) {
    settings = renderSettings;
}

Color EndpointAmbientColor::Value() const {
    return Require(settings, *this).ambientLight;
}

void EndpointAmbientColor::SetValue(const Color& value) {
    Require(settings, *this).ambientLight = value;
}

// Nothing is reported here if there is no camera; `Require` throws at the first read or write.
void EndpointCameraColor::Construct() {
    DefaultToOwn(camera);
}

Color EndpointCameraColor::Value() const {
    return Require(camera, *this).backgroundColor;
}

void EndpointCameraColor::SetValue(const Color& value) {
    Require(camera, *this).backgroundColor = value;
}

void EndpointEmissionRate::Construct() {
    DefaultToOwn(particles);
}

float EndpointEmissionRate::Value() const {
    return Require(particles, *this).rateOverTime;
}

void EndpointEmissionRate::SetValue(const float& value) {
    Require(particles, *this).rateOverTime = value;
}

void EndpointText::Describe(Engine::Type<EndpointText>& type) {
    type.Base<BaseEndpoint>().Field("textComponent", &EndpointText::textComponent);
}

void EndpointText::Construct() {
    DefaultToOwn(textComponent);
}

std::string EndpointText::Value() const {
    return Require(textComponent, *this).GetText();
}

void EndpointText::SetValue(const std::string& value) {
    Require(textComponent, *this).SetText(value);
}

template <class T>
void MaterialEndpoint<T>::Describe(Engine::Type<MaterialEndpoint>& type) {
    type.template Base<BaseEndpoint<T>>().Field("renderer", &MaterialEndpoint::renderer);
}

template <class T>
void MaterialEndpoint<T>::Construct() {
    this->DefaultToOwn(renderer);
}

template <class T>
T MaterialEndpoint<T>::Value() const {
    const Engine::Material& material = Require(renderer, *this).GetMaterial();
    // `T` picks the call at compile time. Any type other than `Color` would take the float branch.
    if constexpr (std::is_same_v<T, Color>)
        return material.GetColor(propertyId);
    else
        return material.GetFloat(propertyId);
}

template <class T>
void MaterialEndpoint<T>::SetValue(const T& value) {
    Engine::Material& material = Require(renderer, *this).GetMaterial();
    if constexpr (std::is_same_v<T, Color>)
        material.SetColor(propertyId, value);
    else
        material.SetFloat(propertyId, value);
}

// The member definitions are in this file, so a further value type needs a line here as well as
// its `extern` line in the header.
template class MaterialEndpoint<float>;
template class MaterialEndpoint<Color>;

void EndpointMaterialPropertyFloat::Describe(Engine::Type<EndpointMaterialPropertyFloat>& type) {
    type.Base<MaterialEndpoint>().Field("PropertyName", &EndpointMaterialPropertyFloat::propertyName);
}

// The id cannot be made in the constructor, where `propertyName` still has its default. It is made
// once, so a later change of the name has no effect until this runs again. The base version is
// hidden by this one and has to be called by name, or an empty `renderer` would stay empty.
void EndpointMaterialPropertyFloat::Construct() {
    propertyId = Engine::PropertyId(propertyName);
    MaterialEndpoint::Construct();
}

}
