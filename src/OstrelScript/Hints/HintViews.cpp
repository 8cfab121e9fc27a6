/*
 * Builds the text, picture and buttons of a hint as children of the component's own object and
 * connects the buttons to the controller or a trigger. Construct makes the child and keeps what is
 * needed to reach it, so the accessors of the text and image views work only after injection.
 */
#include "OstrelScript/Hints/HintViews.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Widgets/Button.h"
#include "Engine/UI/Widgets/Text.h"
#include "Engine/UI/Widgets/UIImage.h"
#include "OstrelScript/Hints/HintViewController.h"
#include "OstrelScript/Triggers/BasicTriggers.h"

namespace Porvan::Hints {

using Engine::Assets;

namespace {

Engine::SceneObject& MakeBelow(const Engine::Component& view, Assets& assets, const std::string& source) {
    return view.GetScene().Instantiate(assets.Load<Engine::Template>(source), &view.Owner());
}

// The button template needs both a Text and a Button on its top object, since both are required
// from the instance itself.
Engine::Button& MakeButton(const Engine::Component& view, Assets& assets, std::string_view term) {
    Engine::SceneObject& button = MakeBelow(view, assets, "ui/common/button");
    button.RequireComponent<Engine::Text>().SetTerm(Engine::LocalizedString::FromText(term));
    return button.RequireComponent<Engine::Button>();
}

}

void HintTextView::Describe(Engine::Type<HintTextView>& type) {
    type.Field("hint-text-attr", &HintTextView::initialText);
}

void HintTextView::Construct(Assets& assets) {
    label = MakeBelow(*this, assets, "ui/hints/HintText").RequireComponent<Engine::Text>();
    // The reflected field serves only as the starting text. From here on the label holds the text,
    // and initialText does not follow later changes.
    SetHintTextAttr(initialText);
}

const std::string& HintTextView::HintTextAttr() const {
    return label->GetText();
}

void HintTextView::SetHintTextAttr(const std::string& text) {
    label->SetText(text);
}

void HintImageView::Construct() {
    image = GetScene().CreateObject("Image", &Owner()).AddComponent<Engine::UIImage>();
}

const Engine::Handle<Engine::Texture>& HintImageView::SpriteAttr() const {
    return image->Sprite();
}

void HintImageView::SetSpriteAttr(const Engine::Handle<Engine::Texture>& sprite) {
    image->SetSprite(sprite);
}

void HintLocateButtonView::Construct(Assets& assets, HintViewController& controller) {
    // Both members are read through this at the click, not at injection, so they may be filled in
    // or changed after Construct. The controller is held by reference and has to be alive whenever
    // the button is clicked.
    subscriptions.push_back(MakeButton(*this, assets, "hints/highlight").OnClick.Subscribe([this, &controller] {
        controller.ActivateLocators(locators, nextInGroup);
    }));
    // The locators are told of each new current hint whether or not the button was ever clicked.
    subscriptions.push_back(controller.OnCurrentHintChanged.Subscribe([this, &controller](const std::string&) {
        for (const IHintLocator* locator : locators)
            locator->OnHintChange(controller.Context());
    }));
}

void HintSolveView::Describe(Engine::Type<HintSolveView>& type) {
    type.Field("solveTrigger", &HintSolveView::solveTrigger);
}

void HintSolveView::Construct(Assets& assets) {
    clicked = MakeButton(*this, assets, "hints/skipPuzzle").OnClick.Subscribe([this] {
        Engine::Log::Info("Clicked");
        // The handle is followed only at the click, so the trigger may be assigned after injection
        // but must be set by then.
        solveTrigger->Activate(nullptr);
    });
}

}
