#pragma once

#include "Engine/Core/Error.h"
#include "OstrelScript/Endpoint/Axis.h"
#include "OstrelScript/Endpoint/BaseEndpoint.h"
#include "OstrelScript/Endpoint/IAccessor.h"

namespace Engine {
class Light;
}

namespace OstrelScript::Endpoint {

enum class EndpointAccessorBool { SceneObjectActive, ColliderEnable, BoolList, IsKinematic, GraphicRaycast };
enum class EndpointAccessorV3 { LocalPositionV3, LocalScaleV3, LocalRotationV3 };
enum class EndpointLightFloatAccessor { Light, AmbientIntensity };

/// An endpoint that hands its value to the accessor that its fields choose.
template <class T>
class AccessorEndpoint : public BaseEndpoint<T> {
public:
    void Construct() { AssignAccessor(); }
    /// Call it again after changing the fields.
    void AssignAccessor() { accessor = MakeAccessor(); }

    T Value() const final { return Accessor().GetValue(); }
    void SetValue(const T& value) final { Accessor().SetValue(value); }
    std::string AccessorDescription() const final { return accessor ? accessor->Description() : ""; }

protected:
    using BaseEndpoint<T>::BaseEndpoint;

private:
    virtual std::unique_ptr<IAccessor<T>> MakeAccessor() = 0;

    IAccessor<T>& Accessor() const {
        if (!accessor) [[unlikely]]
            ThrowUnbound();
        return *accessor;
    }

    [[noreturn]] void ThrowUnbound() const { throw Engine::Error("{}: no accessor is bound", this->DebugName()); }

    std::unique_ptr<IAccessor<T>> accessor;
};

/// Switches its object, or one of the components on it.
class EndpointBool final : public AccessorEndpoint<bool> {
public:
    static void Describe(Engine::Type<EndpointBool>& type);

    EndpointAccessorBool endpointAccessor = EndpointAccessorBool::SceneObjectActive;

private:
    std::unique_ptr<IAccessor<bool>> MakeAccessor() override;
};

/// One axis of its local position, scale or rotation.
class EndpointFloat final : public AccessorEndpoint<float> {
public:
    static void Describe(Engine::Type<EndpointFloat>& type);

    EndpointAccessorV3 endpointAccessor = EndpointAccessorV3::LocalPositionV3;
    Axis axis = Axis::X;

private:
    std::unique_ptr<IAccessor<float>> MakeAccessor() override;
};

/// Its local position or scale. For a rotation there is `EndpointQt`.
class EndpointV3 final : public AccessorEndpoint<Engine::Vector3> {
public:
    static void Describe(Engine::Type<EndpointV3>& type);

    EndpointAccessorV3 endpointAccessor = EndpointAccessorV3::LocalPositionV3;

private:
    std::unique_ptr<IAccessor<Engine::Vector3>> MakeAccessor() override;
};

/// Its local rotation.
class EndpointQt final : public AccessorEndpoint<Engine::Quaternion> {
public:
    static void Describe(Engine::Type<EndpointQt>& type);

private:
    std::unique_ptr<IAccessor<Engine::Quaternion>> MakeAccessor() override;
};

/// Its local position and rotation together.
class EndpointPlacement final : public AccessorEndpoint<Placement> {
public:
    EndpointPlacement() : AccessorEndpoint(StateNameConvention::PlacementN) {}

    static void Describe(Engine::Type<EndpointPlacement>& type);

private:
    std::unique_ptr<IAccessor<Placement>> MakeAccessor() override;
};

/// The intensity of a light.
class EndpointLightFloat final : public AccessorEndpoint<float> {
public:
    EndpointLightFloat() : AccessorEndpoint(StateNameConvention::LightIntensity) {}

    static void Describe(Engine::Type<EndpointLightFloat>& type);

private:
    std::unique_ptr<IAccessor<float>> MakeAccessor() override;

    Engine::Handle<Engine::Light> light;
};

}
