#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"
#include "Engine/Math/Math.h"

namespace Engine {
class Template;
template <class>
class Type;
}

namespace OstrelScript::Text {

/// The templates and timing of remarks, choices, dialogs and monologs. Times are seconds, typing speeds characters a
/// second, and typing delays characters.
struct TextSettings final : Engine::Asset {
    Engine::Handle<Engine::Template> floatingTextTemplate;
    float minShowTime = 0;
    float showTimePerCharacter = 0;
    // How `FloatingText` fades in and out.
    float showTime = 0;
    float hideTime = 0;
    float minAlpha = 0;
    float minScale = 0;
    /// The widest line of `FloatingTextAnimated`.
    float maxLineLength = 500;
    Engine::Vector3 targetOffset;

    Engine::Handle<Engine::Template> floatingChoiceTemplate;

    Engine::Handle<Engine::Template> dialogTextTemplate;
    float typingSpeed = 10;
    float typingDelay = 1;

    Engine::Handle<Engine::Template> monologTextTemplate;
    /// Not used in play.
    Engine::Handle<Engine::Template> monologTextTemplate2;
    /// Typing included.
    float monologDuration = 3;
    float typingSpeedMonolog = 10;
    float typingDelayMonolog = 0;

    static void Describe(Engine::Type<TextSettings>& type);
};

}
