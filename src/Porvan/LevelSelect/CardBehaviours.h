#pragma once

#include "Engine/Scene/Component.h"
#include "OstrelScript/Services/LevelAsset.h"

namespace Engine {
class Material;
class Renderer;
class Text;
}

namespace Porvan {
class CardCollection;
}

namespace Porvan::Menu {

/// A card holder. It is empty while its card is dissolved.
class CardDisplayBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<CardDisplayBehaviour>& type);

    void Hide() { Owner().SetActive(false); }
    void SetPosition(const Engine::Vector3& position) { GetTransform().SetPosition(position); }
    /// Empty.
    void ShowHolder();
    void SetCardActive(bool isActive, const Engine::Handle<Engine::Material>& material);
    /// From 0, whole, to 1, gone.
    void SetDissolve(float amount);
    /// Makes the card appear.
    Engine::Routine DissolveRoutine(float duration);

private:
    Engine::Handle<Engine::Renderer> meshRenderer;
};

/// Shows how many of a character's cards have been found.
class CardCountTextBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<CardCountTextBehaviour>& type);

    void Construct(const CardCollection& cardCollection);
    void SetText(int count, int max);

private:
    OstrelScript::Services::Character character{};
    Engine::Handle<Engine::Text> text;
};

}
