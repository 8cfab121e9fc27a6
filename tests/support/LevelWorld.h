#pragma once

#include "OstrelScript/IFloatingText.h"
#include "support/FakePlayRecorder.h"
#include "support/TestWorld.h"

namespace Testing {

class FakeFloatingText final : public OstrelScript::IFloatingText {
public:
    void Show(const Engine::LocalizedString& term, Engine::Transform*) override { shown.push_back(term.ToString()); }

    std::vector<std::string> shown;
};

/// A world that knows all the game's types and runs level scripts, without the view layer or the shell.
class LevelWorld : public TestWorld {
public:
    /// A script object skips this many ticks before its first entry.
    static constexpr int SkippedTicks = 5;

    /// `options.registerTypes` adds the test's own types.
    explicit LevelWorld(const Options& options = {});
    ~LevelWorld() override;

    /// Loads a list of objects with the script services, the input overrides and the fakes below; `install` adds to or
    /// replaces those. Tap and item triggers are enabled and the skipped ticks have passed, so the next `Step` runs
    /// each script's first entries.
    Engine::Scene& LoadLevel(std::string_view json, const Install& install = {});

    /// The level's save, as JSON.
    std::string Snapshot();
    /// Loads the last level afresh and restores it from a snapshot. The next `Step` resumes the scripts.
    void Reload(const std::string& snapshot);
    /// Restores the running scene.
    void Restore(const std::string& snapshot);

    /// Fires the trigger on that object, without an item and past the guards of a tap.
    void Fire(std::string_view path);

    FakePlayRecorder recorder;
    FakeFloatingText floatingText;

private:
    void Compose();

    std::string levelJson;
    Install levelInstall;
};

}
