/*
 * Keeps the canvases in its roster laid out and drawn, and finds what lies under a point on the
 * screen. The constructor hooks layout to the frame loop and drawing to the render world, so both
 * run over the same roster without further calls. Picking looks at the canvases first and asks the
 * physics ray casters only when no canvas settles the matter. Two free functions register the UI
 * types by name and bind the services.
 */
#include "Engine/UI/UISystem.h"

#include "Engine/App/FrameLoop.h"
#include "Engine/Container/Container.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputDescription.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "Engine/UI/Pointer/PointerRouter.h"
#include "Engine/UI/Pointer/Raycasters.h"
#include "Engine/UI/Text/Fonts.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/ScrollView.h"
#include "Engine/UI/Widgets/Slider.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/TextInput.h"
#include "Engine/UI/Widgets/Toggle.h"
#include "Engine/UI/Widgets/UIImage.h"

namespace Engine {

UISystem::UISystem(FrameLoop& loop, RenderWorld& world, GlyphAtlas& atlas)
    : atlas(atlas),
      layout(loop.Subscribe(FramePhase::Layout, [this] { std::ranges::for_each(canvases.All(), &Canvas::Refresh); })),
      drawing(world.drawing.Subscribe([this] { Draw(); })) {}

int UISystem::AtlasGeneration() const {
    return atlas.Generation();
}

void UISystem::Draw() const {
    // When the atlas starts again it takes away the glyphs of what was drawn before.
    constexpr int MostRestarts = 5;
    // A pass during which the generation changed is followed by another, because glyph places
    // taken early in it may no longer hold. There are at most six passes, so text that never fits
    // the atlas cannot hang the frame.
    for (int restarts = 0; restarts <= MostRestarts; ++restarts) {
        const int generation = atlas.Generation();
        std::ranges::for_each(canvases.All(), &Canvas::Drawing);
        if (generation == atlas.Generation())
            break;
    }
}

PointerHit UISystem::Raycast(Vector2 screenPoint) const {
    PointerHit top;
    const Canvas* topCanvas = nullptr;
    const auto rank = [](const Canvas& canvas, const PointerHit& hit) {
        // Compared from left to right: distance zero first, then the higher sort order, then the
        // nearer hit. Of two distant hits, one with order 2 at distance 9 beats one with order 1
        // at distance 3.
        return std::tuple(hit.distance == 0, canvas.SortOrder(), -hit.distance);
    };
    for (Canvas* canvas : canvases.All()) {
        const PointerHit hit = canvas->Raycast(screenPoint);
        if (hit.object && (!topCanvas || rank(*canvas, hit) >= rank(*topCanvas, top))) {
            top = hit;
            topCanvas = canvas;
        }
    }
    if (topCanvas && (top.distance == 0 || topCanvas->GetSpace() == Canvas::Space::World))
        return top;

    PointerHit solid;
    float solidDepth = 0;
    for (const PhysicsRaycaster* raycaster : raycasters.All()) {
        const PointerHit hit = raycaster->Raycast(screenPoint);
        const float depth = raycaster->Owner().RequireComponent<Camera>().depth;
        // The camera's depth decides here, not the distance; with equal depths the later ray
        // caster wins.
        if (hit.object && (!solid.object || depth >= solidDepth)) {
            solid = hit;
            solidDepth = depth;
        }
    }
    // A tie goes to the canvas: a collider at 4 beats a canvas at 5, one at 5 does not. With no
    // hit at all the empty `top` is returned.
    return solid.object && (!topCanvas || solid.distance < top.distance) ? solid : top;
}

void RegisterUITypes(TypeRegistry& types) {
    types.Add<InputDescription>("InputDescription");
    types.Add<Font>("Font");
    types.Add<Canvas>("Canvas");
    types.Add<CanvasGroup>("CanvasGroup");
    types.Add<GraphicRaycaster>("GraphicRaycaster");
    types.Add<PhysicsRaycaster>("PhysicsRaycaster");
    types.Add<RectTransform>("Rect");
    types.Add<LayoutElement>("LayoutElement");
    types.Add<Row>("Row");
    types.Add<Column>("Column");
    types.Add<Grid>("Grid");
    types.Add<UIImage>("Image");
    types.Add<Text>("Text");
    types.Add<Button>("Button");
    types.Add<Toggle>("Toggle");
    types.Add<ToggleGroup>("ToggleGroup");
    types.Add<Slider>("Slider");
    types.Add<TextInput>("TextInput");
    types.Add<ScrollView>("ScrollView");
}

void InstallUI(Container& container) {
    container.Bind<InputDevices>();
    container.Bind<GlyphAtlas>();
    container.Bind<Fonts>();
    container.Bind<UISystem>();
    container.Bind<PointerRouter>().Eager();
}

}
