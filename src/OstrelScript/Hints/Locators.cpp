/*
 * Places pulsing markers on the screen over objects in the scene, and highlights an object by
 * changing its colour. Both locators keep their targets between LocateStart and LocateStop and
 * move their markers in the late update through PlaceMarker. The multiple one also listens to the
 * hint variables and hides a marker once its variable is true. The highlighter works apart from
 * them and keeps the colour it has to put back.
 */
#include "OstrelScript/Hints/Locators.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "OstrelScript/CameraView/Cameras.h"
#include "OstrelScript/Hints/LocatorAnimationBehaviour.h"
#include "OstrelScript/Instructions/Hints/IHintVariablesManager.h"

namespace Porvan::Hints {

using Engine::Material;
using Engine::Transform;
using Engine::Vector3;
using OstrelScript::CameraView::CameraSelector;

namespace {

void PlaceMarker(Transform& marker, const Transform* target, const CameraSelector& cameras, float scale) {
    // A missing target gives z = 0, which does not count as ahead, so its marker shrinks to
    // nothing. This covers a handle whose object is gone.
    const Vector3 point = target ? cameras.WordToScreenPoint(target->Position()) : Vector3(0);
    // What lies behind the camera would be marked at its mirror image.
    const bool isAhead = point.z > 0;
    if (isAhead)
        marker.SetPosition({point.x, point.y, 0});
    // Hiding goes by scale and not by SetActive, so the marker returns by itself when the target
    // comes back into view.
    marker.SetLocalScale(Vector3(isAhead ? scale : 0));
}

}

void ScreenLocatorBehaviour::Describe(Engine::Type<ScreenLocatorBehaviour>& type) {
    type.Field("locator", &ScreenLocatorBehaviour::locator);
}

void ScreenLocatorBehaviour::Construct(const CameraSelector& cameras) {
    cameraSelector = &cameras;
    // Starts hidden, whatever state the marker was saved in.
    LocateStop();
}

void ScreenLocatorBehaviour::LocateStart(Transform& target) {
    obj = target;
    isLocating = true;
    locator->Owner().SetActive(true);
    // Places the marker at once, so that it does not appear where the last target was.
    OnLateUpdate();
}

void ScreenLocatorBehaviour::LocateStop() {
    isLocating = false;
    locator->Owner().SetActive(false);
}

// A marker outside any canvas counts as order 0.
int ScreenLocatorBehaviour::MarkerOrder() const {
    const auto* canvas = locator->Owner().GetComponentInParent<Engine::Canvas>();
    return canvas ? canvas->SortOrder() : 0;
}

void ScreenLocatorBehaviour::OnLateUpdate() {
    if (isLocating)
        PlaceMarker(*locator, obj.Get(), *cameraSelector, LocatorPulse(GetTime().Now()));
}

void MultiLocatorData::Describe(Engine::Type<MultiLocatorData>& type) {
    type.Field("locateObject", &MultiLocatorData::locateObject)
        .Field("isLocatedVariable", &MultiLocatorData::isLocatedVariable);
}

void MultiLocatorBehaviour::Describe(Engine::Type<MultiLocatorBehaviour>& type) {
    type.Field("locators", &MultiLocatorBehaviour::locators);
}

void MultiLocatorBehaviour::Construct(const CameraSelector& cameras,
                                      OstrelScript::Instructions::Hints::IHintVariablesManager& variables) {
    cameraSelector = &cameras;
    hintVariables = &variables;
    // With no data yet, UpdateVisibility stops at the index check and turns every marker off
    // without asking for a variable.
    LocateStop();
}

void MultiLocatorBehaviour::LocateStart(const std::vector<MultiLocatorData>& multiLocatorDatas) {
    locatorDatas = multiLocatorDatas;
    // Place uses the same index for data and markers, so the list must not be the longer one. With
    // 5 entries and 3 markers the last 2 are dropped.
    locatorDatas.resize(std::min(locatorDatas.size(), MarkerCount()));
    variableChanges = hintVariables->RegisterVariableChange([this] { UpdateVisibility(); });
    UpdateVisibility();
    // Scale 0 moves the markers to their targets but keeps them unseen until the next late update
    // gives them their pulse.
    Place(0);
}

void MultiLocatorBehaviour::LocateStop() {
    // The listener goes along with the data, so later variable changes no longer reach this
    // locator.
    variableChanges.clear();
    locatorDatas.clear();
    UpdateVisibility();
}

void MultiLocatorBehaviour::OnLateUpdate() {
    Place(LocatorPulse(GetTime().Now()));
}

void MultiLocatorBehaviour::Place(float scale) {
    for (std::size_t i = 0; i < locatorDatas.size(); ++i)
        PlaceMarker(*locators[i], locatorDatas[i].locateObject.Get(), *cameraSelector, scale);
}

void MultiLocatorBehaviour::UpdateVisibility() {
    // Runs over all markers and not just the data, so those left from a longer list are turned
    // off. The index check has to come first, as it guards the access to locatorDatas.
    for (std::size_t i = 0; i < locators.size(); ++i) {
        locators[i]->Owner().SetActive(i < locatorDatas.size() &&
                                       !hintVariables->GetBoolValue(locatorDatas[i].isLocatedVariable));
    }
}

void ObjectHighlighterBehaviour::Describe(Engine::Type<ObjectHighlighterBehaviour>& type) {
    type.Field("obj", &ObjectHighlighterBehaviour::obj)
        .Field("highlightColor", &ObjectHighlighterBehaviour::highlightColor)
        .Method("ColorChangeStart", &ObjectHighlighterBehaviour::ColorChangeStart)
        .Method("ColorChangeStop", &ObjectHighlighterBehaviour::ColorChangeStop);
}

void ObjectHighlighterBehaviour::ColorChangeStart() {
    Material& material = obj->Owner().RequireComponent<Engine::Renderer>().GetMaterial();
    // Saved only the first time. A second start without a stop would otherwise take the highlight
    // for the object's own colour.
    if (!color)
        color = material.GetColor(Material::BaseColor);
    material.SetColor(Material::BaseColor, highlightColor);
}

void ObjectHighlighterBehaviour::ColorChangeStop() {
    // Does nothing before the first start. The saved colour is kept, so stopping again writes the
    // same colour once more.
    if (color)
        obj->Owner().RequireComponent<Engine::Renderer>().GetMaterial().SetColor(Material::BaseColor, *color);
}

}
