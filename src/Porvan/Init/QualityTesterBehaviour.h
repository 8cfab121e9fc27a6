#pragma once

#include "Porvan/Init/StartupBehaviour.h"

namespace Porvan {
class FpsSettings;
class LocalStorage;
}

namespace Porvan::Init {

/// At the first start, draws a test scene at each quality level and keeps the best that runs smoothly.
class QualityTesterBehaviour final : public StartupBehaviour {
public:
    QualityTesterBehaviour() : StartupBehaviour(15) {}

    static void Describe(Engine::Type<QualityTesterBehaviour>& type);
    void Construct(FpsSettings& settings, LocalStorage& preferences);
    void Init() override;

    Engine::Handle<Engine::SceneObject> stressObject;
    /// Seconds of measuring at each level.
    float duration = 1.5f;

private:
    Engine::Routine Test();
    Engine::Routine Measure(int quality);

    FpsSettings* fpsSettings = nullptr;
    LocalStorage* storage = nullptr;
    /// The highest levels that reached about 60 and 30 frames a second.
    int max60 = 0;
    int max30 = 0;
};

}
