/*
 * Passes right clicks on scene objects to the material of its own renderer. OnStart fetches the
 * material and makes a line object; each update then casts a ray if the button went down and,
 * while a tap is running, sends the material its age. The flag tap and elapsedTime link the two:
 * Cast starts them, OnUpdate advances and ends them.
 */
#include "Quenby/Figures/ForceFieldTestBehaviour.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/RenderWorld.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"

namespace Porvan::Effects {

using namespace Engine;

void ForceFieldTestBehaviour::Describe(Type<ForceFieldTestBehaviour>& type) {
    type.Field("period", &ForceFieldTestBehaviour::period).Field("speed", &ForceFieldTestBehaviour::speed);
}

void ForceFieldTestBehaviour::Construct(const InputDevices& devices, const RenderWorld& renderWorld, Physics& rays) {
    input = &devices;
    world = &renderWorld;
    physics = &rays;
}

void ForceFieldTestBehaviour::OnStart() {
    material = Owner().RequireComponent<Renderer>().GetMaterial();
    debugRay = GetScene().CreateObject("DebugRay", &Owner()).AddComponent<LineRenderer>();
    debugRay->color = {1, 0, 0, 1};
    debugRay->SetPositions(std::array{Vector3(), Forward});
}

void ForceFieldTestBehaviour::OnUpdate() {
    debugRay->SetEnabled(input->WasRightPressed());
    if (input->WasRightPressed())
        Cast();
    // Tested after Cast, so a new tap gets its first time step in the same frame.
    if (!tap)
        return;
    elapsedTime += GetTime().DeltaTime() * speed;
    material->SetFloat("_TimeSignal", elapsedTime);
    // With a period of 1 and a speed of 2 the tap ends after half a second.
    if (elapsedTime >= period) {
        tap = false;
        material->SetFloat("_Tap", 0);
    }
}

void ForceFieldTestBehaviour::Cast() {
    const Camera* camera = world->MainCamera();
    // A scene without a main camera counts as a miss, and a miss leaves a running tap alone.
    const auto hit = camera ? physics->Raycast(camera->ScreenPointToRay(input->Position())) : std::nullopt;
    if (!hit)
        return;
    // Only a mesh has texture coordinates.
    const auto* mesh = dynamic_cast<const MeshCollider*>(hit->collider);
    const Vector2 uv = mesh ? mesh->TextureCoordinateAt(hit->point) : Vector2();
    Log::Info("Hit: {} at ({:.2f}, {:.2f})", hit->collider->Name(), uv.x, uv.y);
    material->SetVector("_TapPositionUV", {uv, 0, 0});
    material->SetFloat("_Tap", 1);
    tap = true;
    // Also restarts a tap that was still running.
    elapsedTime = 0;
}

}
