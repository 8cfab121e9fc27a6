/*
 * Applies the frame rate and the quality to the engine. Construction measures the screen first and
 * then applies the stored rate. The width flag from that measurement goes into each level that
 * SetQuality computes, and listeners receive the player's quality, not the engine's level.
 */
#include "Porvan/Settings/FpsSettings.h"

#include "Engine/Graphics/QualitySettings.h"
#include "Engine/Graphics/Screen.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Settings/LocalStorage.h"

namespace Porvan {

namespace {

constexpr int WidestOrdinaryScreen = 1000;

}

FpsSettings::FpsSettings(LocalStorage& storage, Engine::Screen& screen, Engine::QualitySettings& qualitySettings)
    : storage(storage), screen(screen), qualitySettings(qualitySettings) {
    DeterminingHd();
    LoadFPS();
}

void FpsSettings::DeterminingHd() {
    // Strictly wider: 1000 pixels give 0, 1001 give 1.
    isHd = screen.PixelWidth() > WidestOrdinaryScreen ? 1 : 0;
    OstrelScript::ZLog::Log(OstrelScript::LogSys::Stress, fmt::format("isHd: {}", isHd));
}

void FpsSettings::SetTargetFrameRate(int fps) {
    screen.SetTargetFrameRate(fps);
    storage.SetFPS(fps);
}

void FpsSettings::LoadFPS() {
    // Going through the setter also writes the rate back, so a first run stores the default.
    SetTargetFrameRate(storage.FPS());
}

int FpsSettings::GetFPSIndex() const {
    const int rate = screen.TargetFrameRate();
    // A rate of 0 counts as the default 60 and gives index 1; 90 is not listed and gives -1.
    const auto found = std::ranges::find(targetFPS, rate == 0 ? LocalStorage::DEFAULT_FPS : rate);
    return found == targetFPS.end() ? -1 : static_cast<int>(found - targetFPS.begin());
}

void FpsSettings::SetQuality(int quality) {
    // Quality 3 becomes level 7 on a wide screen and 6 on another; halving either in GetQuality
    // gives 3 again.
    qualitySettings.SetLevel(isHd + 2 * quality);
    OnQualityChanged.Raise(quality);
}

int FpsSettings::GetQuality() const {
    // Not less `isHd`: the level may have been stored by a run in a window of the other size.
    return qualitySettings.Level() / 2;
}

}
