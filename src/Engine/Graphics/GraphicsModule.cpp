/*
 * Publishes the graphics types to the reflection registry and binds the graphics services in the
 * container. Each `Describe` pairs a string with a pointer to a member, and
 * `RegisterGraphicsTypes` gives the described types their registered names. The strings, not the
 * C++ identifiers, are the published names: renaming a member leaves its name alone, while editing
 * a string changes it. `InstallGraphics` works independently of the registry and touches only the
 * container.
 */
#include "Engine/Graphics/GraphicsModule.h"

#include "Engine/Container/Container.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/QualitySettings.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Graphics/RenderWorld.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

// The list is kept by hand: a member added to the material stays out of its description until it
// gets a line here.
void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("tiling", &Material::tiling)
        .Field("offset", &Material::offset)
        .Field("tileSize", &Material::tileSize)
        .Field("emission", &Material::emission)
        .Field("glow", &Material::glow)
        .Field("gloss", &Material::gloss)
        .Field("metal", &Material::metal)
        .Field("rim", &Material::rim)
        .Field("shade", &Material::shade)
        .Field("unlit", &Material::unlit)
        .Field("blend", &Material::blend)
        .Field("doubleSided", &Material::doubleSided)
        .Field("alphaClip", &Material::alphaClip)
        .Field("dissolve", &Material::dissolve)
        .Field("dissolveColor", &Material::dissolveColor)
        .Field("skyTop", &Material::skyTop)
        .Field("skyMiddle", &Material::skyMiddle)
        .Field("skyBottom", &Material::skyBottom);
}

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("wideZoom", &Camera::wideZoom)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize);
}

// The light's `world` pointer is left out, since `Construct` supplies it and it is no setting. The
// parameter is not called `type` as elsewhere, because the light has a field of that name.
void Light::Describe(Type<Light>& description) {
    description.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("cullingMask", &Light::cullingMask);
}

// The pointers name `Atmosphere`, where the fields are declared. `Graphics` also hands its render
// settings to the planner as an `Atmosphere`, so both share these fields, but a field added there
// still needs a line here to be described for a scene.
void SceneAtmosphere::Describe(Type<SceneAtmosphere>& type) {
    type.Field("ambientLight", &Atmosphere::ambientLight)
        .Field("ambientIntensity", &Atmosphere::ambientIntensity)
        .Field("ambientAbove", &Atmosphere::ambientAbove)
        .Field("ambientBelow", &Atmosphere::ambientBelow)
        .Field("skybox", &Atmosphere::skybox)
        .Field("fog", &Atmosphere::fog)
        .Field("fogColor", &Atmosphere::fogColor)
        .Field("fogDensity", &Atmosphere::fogDensity);
}

// Holds what the drawable types share. They pull it in through `Base<Renderer>()`, so a field
// added here reaches meshes, primitives, lines and particles alike. `Renderer` itself gets no name
// in `RegisterGraphicsTypes`.
void Renderer::Describe(Type<Renderer>& type) {
    type.Field("color", &Renderer::color)
        .Field("material", &Renderer::material)
        .Field("materials", &Renderer::materials)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

// One body describes every kind, and the tests on `Kind` pick the fields that matter to it. A box
// gets `at`, `turn`, `stretch`, `size` and `round`; a sphere gets the first three, then `radius`,
// `sides` and `arc`. These are plain `if` statements, so all branches compile for each kind, and
// every member named here must exist in `Primitive` whatever the kind. The body is in this source
// file, so other source files cannot instantiate it themselves.
template <PrimitiveKind Kind>
void PrimitiveOf<Kind>::Describe(Type<PrimitiveOf>& type) {
    using enum PrimitiveKind;
    // The type of `type` depends on `Kind`, so the word `template` is needed for `Base<Renderer>`
    // to parse as a template call.
    type.template Base<Renderer>()
        .Field("at", &Primitive::at)
        .Field("turn", &Primitive::turn)
        .Field("stretch", &Primitive::stretch);
    // The name `size` stands for two different members: `size` for a box and `extent` for the flat
    // kinds below. The two conditions must not overlap, or one kind would publish the name twice.
    if (Kind == Box)
        type.Field("size", &Primitive::size);
    if (Kind == Plane || Kind == Card)
        type.Field("size", &Primitive::extent);
    if (Kind == Box || Kind == Cylinder || Kind == Prism)
        type.Field("round", &Primitive::round);
    if (Kind == Cylinder || Kind == Sphere || Kind == Torus)
        type.Field("radius", &Primitive::radius);
    if (Kind == Cylinder)
        type.Field("topRadius", &Primitive::topRadius).Field("height", &Primitive::height);
    if (Kind == Torus)
        type.Field("thickness", &Primitive::thickness);
    if (Kind == Lathe || Kind == Prism)
        type.Field("points", &Primitive::points);
    if (Kind == Prism)
        type.Field("depth", &Primitive::depth);
    // A prism is shaped by `points` as a lathe is, but has neither `sides` nor `arc`.
    if (Kind == Cylinder || Kind == Sphere || Kind == Torus || Kind == Lathe)
        type.Field("sides", &Primitive::sides).Field("arc", &Primitive::arc);
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("width", &LineRenderer::width)
        .Field("loop", &LineRenderer::loop)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

// Besides its fields, this type publishes methods, which the other descriptions here do not.
// Adding an overload of `Play`, `Stop` or `Emit` could require a cast here to choose which one is
// meant.
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("burst", &ParticleSystem::burst)
        .Field("duration", &ParticleSystem::duration)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("spin", &ParticleSystem::spin)
        .Field("area", &ParticleSystem::area)
        .Field("spread", &ParticleSystem::spread)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("carried", &ParticleSystem::carried)
        .Field("colors", &ParticleSystem::colors)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("fadeIn", &ParticleSystem::fadeIn)
        .Field("fadeOut", &ParticleSystem::fadeOut)
        .Field("additive", &ParticleSystem::additive)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Emit", &ParticleSystem::Emit);
}

void RegisterGraphicsTypes(TypeRegistry& types) {
    types.Add<Material>("Material");
    types.Add<Camera>("Camera");
    types.Add<Light>("Light");
    types.Add<SceneAtmosphere>("SceneAtmosphere");
    types.Add<MeshRenderer>("MeshRenderer");
    // Each kind is a C++ type of its own and is registered separately, under the bare name of its
    // kind. A new `PrimitiveKind` needs a line here as well as its conditions in
    // `PrimitiveOf<Kind>::Describe`.
    types.Add<PrimitiveOf<PrimitiveKind::Box>>("Box");
    types.Add<PrimitiveOf<PrimitiveKind::Cylinder>>("Cylinder");
    types.Add<PrimitiveOf<PrimitiveKind::Sphere>>("Sphere");
    types.Add<PrimitiveOf<PrimitiveKind::Torus>>("Torus");
    types.Add<PrimitiveOf<PrimitiveKind::Lathe>>("Lathe");
    types.Add<PrimitiveOf<PrimitiveKind::Prism>>("Prism");
    types.Add<PrimitiveOf<PrimitiveKind::Plane>>("Plane");
    types.Add<PrimitiveOf<PrimitiveKind::Card>>("Card");
    types.Add<LineRenderer>("LineRenderer");
    types.Add<ParticleSystem>("ParticleSystem");
}

// Binds the world, settings and screen that the constructor of `Graphics` takes. The frame loop,
// device and codec it also takes are not bound here.
void InstallGraphics(Container& container) {
    container.Bind<Screen>();
    container.Bind<RenderWorld>();
    container.Bind<PrimitiveLibrary>();
    container.Bind<RenderSettings>();
    container.Bind<QualitySettings>();
    // `Graphics` subscribes to the frame loop in its constructor, so it must exist before frames
    // can be drawn, even if nothing else asks for it.
    container.Bind<Graphics>().Eager();
}

}
