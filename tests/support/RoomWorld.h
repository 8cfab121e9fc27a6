#pragma once

#include "support/LevelWorld.h"
#include "support/WorldFakes.h"

namespace Testing {

/// A level with its cameras, sound, back stack and ambient light, and fakes for the view layer and the shell.
class RoomWorld : public LevelWorld {
public:
    static constexpr Engine::Color DefaultAmbient{0.5f, 0.5f, 0.5f, 1};

    using LevelWorld::LevelWorld;
    ~RoomWorld() override { Shutdown(); }

    /// As `LoadLevel`, for objects written without brackets around them. A "Main Camera" at the origin is added, and
    /// the view settings are the defaults.
    Engine::Scene& LoadObjects(std::string_view objects, const Install& install = {});

    FakeView view;
    FakeOverrides overrides;
    FakeShell shell;
};

}
