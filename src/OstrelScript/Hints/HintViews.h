#pragma once

#include "OstrelScript/Hints/HintContent.h"

namespace Engine {
class Assets;
class Text;
class UIImage;
}

// Pieces for a screen that lays out a hint by itself. Each makes its look below its own object when it is injected.
namespace Porvan::Hints {

class HintTextView final : public Engine::Component {
public:
    static void Describe(Engine::Type<HintTextView>& type);
    void Construct(Engine::Assets& assets);

    const std::string& HintTextAttr() const;
    void SetHintTextAttr(const std::string& text);

private:
    std::string initialText = "default_value";
    Engine::Handle<Engine::Text> label;
};

class HintImageView final : public Engine::Component {
public:
    void Construct();

    const Engine::Handle<Engine::Texture>& SpriteAttr() const;
    void SetSpriteAttr(const Engine::Handle<Engine::Texture>& sprite);

private:
    Engine::Handle<Engine::UIImage> image;
};

/// A button that starts locators, which stop when the current hint changes.
class HintLocateButtonView final : public Engine::Component {
public:
    void Construct(Engine::Assets& assets, HintViewController& controller);

    HintLocators locators;
    bool nextInGroup = false;

private:
    Engine::Subscriptions subscriptions;
};

class HintSolveView final : public Engine::Component {
public:
    static void Describe(Engine::Type<HintSolveView>& type);
    void Construct(Engine::Assets& assets);

    Engine::Handle<OstrelScript::Triggers::ManualTrigger> solveTrigger;

private:
    Engine::Subscription clicked;
};

}
