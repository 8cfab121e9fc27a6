/*
 * Loads a level from JSON, runs its scripts against fakes, and saves and restores its state.
 * `LoadLevel` remembers the JSON and the install hook, and `Compose` builds a fresh scene from
 * them, so `Reload` needs a `LoadLevel` before it. Snapshots are written and read with the guid
 * repository of the running scene.
 */
#include "support/LevelWorld.h"

#include "OstrelScript/IFloatingChoice.h"
#include "OstrelScript/LevelSave/LevelData.h"
#include "OstrelScript/ScriptBindings.h"
#include "OstrelScript/Triggers/TouchTrigger.h"
#include "Quenby/Types.h"

namespace Testing {

using namespace OstrelScript;
using Engine::GraphSerializer;
using LevelSave::LevelData;
using SceneGuid::IGuidRepository;

namespace {

class NoFloatingChoice final : public IFloatingChoice {
public:
    void Show(Engine::Transform*, Triggers::FloatingChoiceTrigger&) override {}
};

TestWorld::Options WithGameTypes(TestWorld::Options options) {
    options.registerTypes = [own = options.registerTypes](Engine::TypeRegistry& types) {
        Quenby::RegisterGameTypes(types);
        if (own)
            own(types);
    };
    return options;
}

}

LevelWorld::LevelWorld(const Options& options) : TestWorld(WithGameTypes(options)) {}

LevelWorld::~LevelWorld() {
    // `recorder` and `floatingText` are bound as instances and end before the base class does, so
    // the world must shut down while they still exist.
    Shutdown();
}

Engine::Scene& LevelWorld::LoadLevel(std::string_view json, const Install& install) {
    levelJson = json;
    levelInstall = install;
    Compose();
    Step(SkippedTicks);
    return GetScene();
}

void LevelWorld::Compose() {
    Load(levelJson, [this](Engine::Container& container) {
        BindScriptServices(container);
        BindInputOverrides(container);
        container.BindInstance<PlayRecorder::IPlayRecorder>(recorder);
        container.BindInstance<IFloatingText>(floatingText);
        container.Bind<NoFloatingChoice, IFloatingChoice>();
        if (levelInstall)
            levelInstall(container);
    });
    // Inactive objects are included, so a trigger on an object that is shown later is enabled as
    // well.
    for (auto* trigger : GetScene().FindComponents<Triggers::TouchTrigger>(Engine::Inactive::Include))
        trigger->SetEnable(true);
}

std::string LevelWorld::Snapshot() {
    const auto& guids = Resolve<IGuidRepository>();
    LevelData data;
    data.UpdateData(guids);
    return Resolve<GraphSerializer>().Write(data, {.references = &guids});
}

void LevelWorld::Reload(const std::string& snapshot) {
    Compose();
    // Comes before the skipped ticks, so the scripts' first entries find the restored state.
    Restore(snapshot);
    Step(SkippedTicks);
}

void LevelWorld::Restore(const std::string& snapshot) {
    const auto& guids = Resolve<IGuidRepository>();
    Resolve<GraphSerializer>().Read<LevelData>(snapshot, {.references = &guids}).LoadData(guids);
}

void LevelWorld::Fire(std::string_view path) {
    Get<Triggers::ITriggerSource>(path).Activate(nullptr);
}

}
