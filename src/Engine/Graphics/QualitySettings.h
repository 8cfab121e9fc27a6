#pragma once

#include "Engine/Core/Object.h"

#include <span>
#include <string_view>

namespace Engine {

class Preferences;

struct QualityLevel {
    std::string_view name;
    /// The scene is drawn with at most this many pixels on its short side, and stretched. The UI never is.
    int resolution;
    /// 0 for no anti-aliasing.
    int samples;
    /// 0 for no shadows.
    int shadowMapSize;
    bool softShadows;
    /// Besides the sun.
    int lightsPerObject;
    bool highlights;
    /// By how many pixels the coarse version of a mesh may be off.
    float detailError;
};

/// The level of detail in drawing, kept across runs. The odd levels are meant for large screens.
class QualitySettings final : public Object {
public:
    static constexpr int DefaultLevel = 5;

    explicit QualitySettings(Preferences& preferences);

    static std::span<const QualityLevel> Levels();

    int Level() const { return level; }
    /// A level that does not exist means the nearest that does.
    void SetLevel(int newLevel);
    const QualityLevel& Current() const { return Levels()[level]; }

private:
    Preferences& preferences;
    int level;
};

}
