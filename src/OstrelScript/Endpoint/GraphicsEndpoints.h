/*
 * Declares endpoints whose value lives in a rendering object: ambient light, camera background,
 * particle rate, text or a material property. Each holds a handle to what it drives and passes
 * reads and writes through it, while states and saving come from the shared base. The material
 * endpoints share one template, and its subclasses differ in which property they address and in
 * when its id is known.
 */
#pragma once

#include "Engine/Graphics/Material.h"
#include "OstrelScript/Endpoint/BaseEndpoint.h"

namespace Engine {
// Forward declarations are enough for types that are only held in handles here. `Material` is
// included in full because its property constants are used inline below.
class Camera;
class ParticleSystem;
class Renderer;
class RenderSettings;
class Text;
}

namespace OstrelScript::Endpoint {

/// The ambient light of the whole scene.
class EndpointAmbientColor final : public BaseEndpoint<Engine::Color> {
public:
    void Construct(Engine::RenderSettings& renderSettings);

    Engine::Color Value() const override;
    void SetValue(const Engine::Color& value) override;
    std::string AccessorDescription() const override { return "AmbientColor"; }

private:
    Engine::Handle<Engine::RenderSettings> settings;
};

/// The background of the camera on its object.
class EndpointCameraColor final : public BaseEndpoint<Engine::Color> {
public:
    void Construct();

    Engine::Color Value() const override;
    void SetValue(const Engine::Color& value) override;
    std::string AccessorDescription() const override { return "CameraColor"; }

private:
    Engine::Handle<Engine::Camera> camera;
};

/// Particles a second of the particle system on its object.
class EndpointEmissionRate final : public BaseEndpoint<float> {
public:
    // Replaces the usual convention for floats, which the base would otherwise take by default.
    EndpointEmissionRate() : BaseEndpoint(StateNameConvention::Speed) {}

    void Construct();

    float Value() const override;
    void SetValue(const float& value) override;
    std::string AccessorDescription() const override { return "ParticleRate"; }

private:
    Engine::Handle<Engine::ParticleSystem> particles;
};

// Its link is a described field, so the text may sit on another object; only an empty link falls
// back to the endpoint's own.
class EndpointText final : public BaseEndpoint<std::string> {
public:
    static void Describe(Engine::Type<EndpointText>& type);
    void Construct();

    std::string Value() const override;
    void SetValue(const std::string& value) override;
    std::string AccessorDescription() const override { return "Text"; }

private:
    Engine::Handle<Engine::Text> textComponent;
};

/// A float or colour property of a renderer's own copy of its material, so that no other object changes with it.
template <class T>
class MaterialEndpoint : public BaseEndpoint<T> {
public:
    static void Describe(Engine::Type<MaterialEndpoint>& type);
    // Not virtual: a subclass with its own `Construct` hides this one and must call it to get the
    // default renderer.
    void Construct();

    T Value() const final;
    void SetValue(const T& value) final;
    std::string AccessorDescription() const override { return "MaterialColor"; }

protected:
    // The empty default is for a subclass that learns its property later; it must set `propertyId`
    // before the first read or write.
    explicit MaterialEndpoint(Engine::PropertyId propertyId = {}) : propertyId(propertyId) {}

    Engine::PropertyId propertyId;

private:
    Engine::Handle<Engine::Renderer> renderer;
};

extern template class MaterialEndpoint<float>;
extern template class MaterialEndpoint<Engine::Color>;

class EndpointMaterialColor final : public MaterialEndpoint<Engine::Color> {
public:
    EndpointMaterialColor() : MaterialEndpoint(Engine::Material::BaseColor) {}
};

class EndpointDissolveFloat final : public MaterialEndpoint<float> {
public:
    EndpointDissolveFloat() : MaterialEndpoint(Engine::Material::DissolveAmount) {}

    std::string AccessorDescription() const override { return "DissolveMaterial"; }
};

class EndpointMaterialPropertyFloat final : public MaterialEndpoint<float> {
public:
    static void Describe(Engine::Type<EndpointMaterialPropertyFloat>& type);
    void Construct();

private:
    // Used when the author gives no name. Any other name must be that of a float property, since
    // the base reads and writes it as one.
    std::string propertyName = "_AlphaClip";
};

}
