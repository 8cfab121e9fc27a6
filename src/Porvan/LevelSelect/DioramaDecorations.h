#pragma once

#include "Engine/Scene/Component.h"

// Both follow the carousel's phase. It is 1 on the first room and through the first half of the way to each next one,
// and falls to 0 as that room arrives.

namespace Engine {
class Text;
}

namespace Porvan::Menu {

class DioramaSelector;

/// Keeps its object between two markers.
class DioramaCardMoverBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<DioramaCardMoverBehaviour>& type);

    void Construct(const DioramaSelector& selector) { dioramaSelector = &selector; }

private:
    void OnUpdate() override;

    Engine::Handle<Engine::Transform> startPosition;
    Engine::Handle<Engine::Transform> endPosition;

    const DioramaSelector* dioramaSelector = nullptr;
};

/// Fades the text on its object.
class DioramaCardTextTransparentBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<DioramaCardTextTransparentBehaviour>& type);

    void Construct(const DioramaSelector& selector);

private:
    void OnUpdate() override;

    float minAlpha = 0.2f;
    float maxAlpha = 1;

    const DioramaSelector* dioramaSelector = nullptr;
    Engine::Text* text = nullptr;
};

}
