#pragma once

#include "Engine/Reflection/Type.h"
#include "OstrelScript/CloseupLevel.h"
#include "OstrelScript/DebugInfo/ToolSettings.h"

#include <array>

namespace OstrelScript {

/// The colours in which a tool draws triggers over a scene.
class TriggerDebugger final : public ToolSettings<TriggerDebugger> {
public:
    static void Describe(Engine::Type<TriggerDebugger>& type);

    void Enable() { isEnabled = true; }
    void Disable() { isEnabled = false; }
    static bool IsEnabled() { return Instance().isEnabled; }

    /// For the depths at which a trigger works: red for none, cyan for an unusual set.
    static Engine::Color GetColor(CloseupLevel allowedLevel);
    static std::array<Engine::Color, 10> TapTriggerColors();

    static Engine::Color TriggerEnabledColor() { return Instance().TriggerEnabled; }
    static Engine::Color AwaitedEnabledWireColor() { return Instance().AwaitedEnabledWire; }
    static Engine::Color AwaitedWireColor() { return Instance().AwaitedWire; }
    static Engine::Color EnabledWireColor() { return Instance().EnabledWire; }
    static Engine::Color DisabledWireColor() { return Instance().DisabledWire; }

private:
    bool isEnabled = true;
    Engine::Color TriggerEnabled{0, 1, 0, 0.3f};
    Engine::Color TriggerL0{0, 1, 0, 0.5f};
    Engine::Color TriggerL1{0, 1, 0.2f, 0.55f};
    Engine::Color TriggerL2{0, 1, 0.4f, 0.6f};
    Engine::Color TriggerL3{0, 1, 0.6f, 0.65f};
    /// Inspected, and inspected with zoom.
    Engine::Color TriggerII{0.3f, 1, 0.8f, 0.7f};
    Engine::Color TriggerIZ{0.4f, 1, 0.9f, 0.7f};
    /// A zoomed close-up, and sets of depths.
    Engine::Color TriggerOZ{0.3f, 1, 0.4f, 0.7f};
    Engine::Color AwaitedEnabledWire{0, 1, 0, 1};
    Engine::Color AwaitedWire{1, 1, 0, 1};
    Engine::Color EnabledWire{0, 1, 1, 1};
    Engine::Color DisabledWire{0.5f, 0.5f, 0.5f, 1};
};

}
