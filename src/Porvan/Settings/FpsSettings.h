#pragma once

#include "Engine/Core/Event.h"

#include <array>

namespace Engine {
class QualitySettings;
class Screen;
}

namespace Porvan {

class LocalStorage;

/// The frame rate, and the quality as the player sees it: 0 (very low) to 3 (high). Each quality stands for two engine
/// levels, the second for wide screens.
class FpsSettings {
public:
    static constexpr std::array targetFPS{30, 60, 120};

    /// Applies the stored frame rate.
    FpsSettings(LocalStorage& storage, Engine::Screen& screen, Engine::QualitySettings& qualitySettings);

    void DeterminingHd();

    void SetTargetFrameRate(int fps);
    void LoadFPS();
    /// Into `targetFPS`; -1 for any other rate.
    int GetFPSIndex() const;

    void SetQuality(int quality);
    int GetQuality() const;

    Engine::Event<int> OnQualityChanged;

private:
    LocalStorage& storage;
    Engine::Screen& screen;
    Engine::QualitySettings& qualitySettings;
    int isHd = 0;
};

}
