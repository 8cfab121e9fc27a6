/*
 * Shows one text for a limited time at the screen point of a world position, and shifts it
 * sideways when it hangs over an edge. Initialize finds the panel and the label, and has to come
 * before ShowText. After that OnLateUpdate counts the time down and watches the panel's rectangle,
 * and only a changed rectangle is checked against the screen.
 */
#include "Porvan/Text/FloatingTextBehaviour.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Widgets/Text.h"
#include "OstrelScript/CameraView/Cameras.h"

namespace Porvan::Text {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
namespace Log = Engine::Log;

namespace {

// Inactive children are searched too, as the panel is hidden between texts. The first match wins,
// and a missing element throws with the path of the root, so the caller needs no null check.
template <class T>
T& Named(const Engine::SceneObject& root, std::string_view name) {
    for (T* element : root.GetComponentsInChildren<T>(Engine::Inactive::Include)) {
        if (element->Name() == name)
            return *element;
    }
    throw Engine::Error(R"({} has no element "{}")", root.Path(), name);
}

std::string ToText(const Rect& rect) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.min.x, rect.min.y, rect.Size().x,
                       rect.Size().y);
}

}

void FloatingTextBehaviour::Initialize(const OstrelScript::Text::TextSettings&,
                                       const OstrelScript::CameraView::CameraSelector& cameras) {
    cameraSelector = &cameras;
    floatingPanel = Named<Engine::RectTransform>(Owner(), "FloatingPanel");
    label = Named<Engine::Text>(Owner(), "FloatingTextLabel");
    Hide();
}

// A call during another text replaces its words, time and place; there is no queue. The position
// is projected once, so the text does not follow a moving camera.
void FloatingTextBehaviour::ShowText(const Engine::LocalizedString& text, float duration, Engine::Transform*,
                                     const Vector3& worldPosition) {
    floatingPanel->Owner().SetActive(true);
    timeLeft = duration;
    Log::Info("Before SetText");
    label->SetTerm(text);
    Log::Info("Before SetPosition");
    // Asking for its rectangle lays the canvas out, which has to come before a move.
    floatingPanel->LocalRect();
    const Vector3 point = cameraSelector->CurrentCamera().WorldToScreenPoint(worldPosition);
    // The depth of the projected point is dropped and the panel stays at z 0.
    floatingPanel->GetTransform().SetPosition({point.x, point.y, 0});
    Log::Info("After SetPosition");
}

bool FloatingTextBehaviour::IsShowing() const {
    // Also false before Initialize has found the panel, so OnLateUpdate does nothing until then.
    return floatingPanel && floatingPanel->Owner().IsActiveSelf();
}

void FloatingTextBehaviour::Hide() {
    floatingPanel->Owner().SetActive(false);
}

void FloatingTextBehaviour::OnLateUpdate() {
    if (!IsShowing())
        return;
    timeLeft -= GetTime().DeltaTime();
    // A duration of 0 therefore ends at the first late update.
    if (timeLeft <= 0) {
        Hide();
        return;
    }
    const Rect local = floatingPanel->LocalRect();
    const Engine::Transform& panel = floatingPanel->GetTransform();
    // These corners are later compared with the screen size, which relies on the canvas using
    // pixels as its world units, as ShowText does when it places the panel.
    const Rect rect{Vector2(panel.TransformPoint({local.min, 0})), Vector2(panel.TransformPoint({local.max, 0}))};
    if (rect != oldRect)
        OnGeometryChanged(rect);
}

void FloatingTextBehaviour::OnGeometryChanged(const Rect& newRect) {
    Log::Info("newRect: {}, oldRect: {}", ToText(newRect), ToText(oldRect));
    // Stored before the move, so the shifted rectangle counts as changed and is checked once more
    // in a later update.
    oldRect = newRect;
    // Both values are signed so that they can be added to x directly. On a screen 1000 wide, a
    // panel from 900 to 1050 gives -50 and moves to 850 to 1000; one from -30 to 120 gives 30 and
    // moves to 0 to 150.
    const float rightOverflow = screen->Size().x - newRect.max.x;
    const float leftOverflow = -newRect.min.x;
    // One that is wider than the screen would be pushed to and fro for ever.
    if ((rightOverflow >= 0 && leftOverflow <= 0) || newRect.Size().x > screen->Size().x)
        return;
    // Only one side can overflow here, because a panel over both edges is wider than the screen
    // and has already returned.
    const float amount = rightOverflow < 0 ? rightOverflow : leftOverflow;
    Log::Info("IsClipping: {}", amount);
    Engine::Transform& panel = floatingPanel->GetTransform();
    panel.SetPosition(panel.Position() + Vector3(amount, 0, 0));
}

}
