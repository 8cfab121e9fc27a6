/*
 * Checks the order in which components, services and scenes are made, run and taken down. Probes
 * and a bound service write short entries into one shared Diary, and a test compares the whole
 * text, so a missing, extra or misplaced callback shows up. A test usually loads a scene, steps
 * once to get past the start callbacks, empties the diary and then looks at what a single action
 * adds.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/Installer.h"
#include "support/AllocationCounter.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    // Returns the text and leaves the diary empty, so the next comparison covers just what
    // happened since.
    std::string Take() { return std::exchange(text, {}); }
    void Note(std::string_view entry) { text.append(text.empty() ? "" : " ").append(entry); }

    std::string text;
};

struct Probe : Component {
    static void Describe(Type<Probe>& type) { type.Field("other", &Probe::other); }

    // Receives its diary by injection, which comes before the other callbacks; Note depends on
    // that pointer being set.
    void Construct(Diary& given) {
        diary = &given;
        Note("inject");
    }
    void Note(std::string_view what) const { diary->Note(fmt::format("{}:{}", Name(), what)); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        Note("update");
        if (onUpdate)
            onUpdate();
    }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    // The entry differs when the linked probe can still be reached, which shows whether handles
    // within a scene hold while it is being destroyed.
    void OnDestroy() override { Note(other ? "destroy+other" : "destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    // Never finishes by itself, so a count that stops rising means that the routine was ended from
    // outside.
    Routine Count() {
        for (;;) {
            co_await NextFrame{};
            ++count;
        }
    }

    Diary* diary = nullptr;
    Handle<Probe> other;
    std::function<void()> onUpdate;
    int count = 0;
};

struct Service : IInitializable, ITickable, ILateTickable, IDisposable {
    explicit Service(Diary& diary) : diary(diary) { diary.Note("made"); }
    void Initialize() override { diary.Note("initialize"); }
    void Tick() override { diary.Note("tick"); }
    void LateTick() override { diary.Note("lateTick"); }
    void Dispose() override { diary.Note("dispose"); }

    Diary& diary;
};

struct ServiceInstaller : Installer {
    void InstallBindings(Container& container) override { container.Bind<Service>(); }
};

// Asks for a Service that is bound only where a ServiceInstaller is in the scene, which makes it a
// component whose injection can fail.
struct Needy : Component {
    void Construct(Service&) {}
};

struct Spinner : Component {
    // The angle follows the clock, so the transforms really change in the frames whose allocations
    // are counted.
    void OnUpdate() override { GetTransform().SetLocalEulerAngles({0, static_cast<float>(GetTime().Now()), 0}); }
};

class Lifecycle : public testing::Test {
protected:
    // Declared before the world, which keeps a reference to it, so that it is destroyed after the
    // world.
    Diary diary;
    Testing::TestWorld world{{.registerTypes =
                                  [](TypeRegistry& types) {
                                      types.Add<Probe>("Probe");
                                      types.Add<ServiceInstaller>("ServiceInstaller");
                                      types.Add<Needy>("Needy");
                                      types.Add<Spinner>("Spinner");
                                  },
                              .installPlatform = [this](Container& container) { container.BindInstance(diary); }}};

    void LoadParentAndChild() {
        world.Load(R"([{"name": "A", "components": [{"$type": "Probe"}],
                        "children": [{"name": "B", "components": [{"$type": "Probe"}]}]}])");
        // Gets the start callbacks over with, and the Take after it drops their entries, so tests
        // begin with a scene in steady running.
        world.Step();
        diary.Take();
    }
};

TEST_F(Lifecycle, ASceneIsComposedRunAndUnloadedInOrder) {
    world.Load(R"([
        {"name": "A", "components": [{"$type": "Probe", "other": {"$ref": "c"}}, {"$type": "ServiceInstaller"}]},
        {"name": "B", "active": false, "components": [{"$type": "Probe"}]},
        {"name": "C", "components": [{"$type": "Probe", "$id": "c", "enabled": false}]}])");
    // Injection reaches the inactive B and the disabled C. B is not created while inactive; C is
    // created but not enabled. The service is made before anything is injected and initialized
    // after the components are enabled.
    EXPECT_EQ(diary.Take(), "made A:inject B:inject C:inject A:create C:create A:enable initialize");

    world.Step();
    world.App().SetPaused(true);
    EXPECT_EQ(diary.Take(), "A:start A:update tick A:late lateTick A:pause C:pause");

    const Handle<Probe> handle = world.Get<Probe>("A");
    world.Load("[]");
    // The service is disposed before the components go. B leaves no entry because it was never
    // created, and C, never enabled, is destroyed without a disable.
    EXPECT_EQ(diary.Take(), "dispose A:disable A:destroy+other C:destroy");
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, DeactivatingReachesChildrenAndEndsRoutinesButDisablingDoesNot) {
    LoadParentAndChild();
    auto& child = world.Get<Probe>("B");
    child.StartRoutine(child.Count());

    child.SetEnabled(false);
    world.Step(2);
    const int counted = child.count;
    // The component was disabled during these steps and its routine still counted.
    EXPECT_GT(counted, 0);

    child.SetEnabled(true);
    diary.Take();
    world.Object("A").SetActive(false);
    EXPECT_TRUE(child.Owner().IsActiveSelf());
    // B is active in itself and was held back by its parent, so detaching it enables it again. It
    // has no second start, and its ended routine does not resume.
    child.Owner().SetParent(nullptr);
    world.Step();
    EXPECT_EQ(diary.Take(), "A:disable B:disable B:enable B:update B:late");
    EXPECT_EQ(child.count, counted);
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfInItsOwnCallback) {
    // Destroy waits until the late updates are over, so B still gets its update. DestroyImmediate
    // acts inside A's update, and B, destroyed along with it, gets none.
    for (const auto& [destroy, expected] : {
             std::pair{&SceneObject::Destroy,
                       "A:update B:update A:late B:late A:disable B:disable A:destroy B:destroy"},
             std::pair{&SceneObject::DestroyImmediate, "A:update A:disable B:disable A:destroy B:destroy"},
         }) {
        LoadParentAndChild();
        auto& probe = world.Get<Probe>("A");
        const Handle<Transform> child = world.Object("B").GetTransform();
        probe.onUpdate = [&probe, destroy] { (probe.Owner().*destroy)(); };

        // The second frame would show any callback reaching objects that are already gone.
        world.Step(2);

        EXPECT_EQ(diary.Take(), expected);
        EXPECT_FALSE(child);
        EXPECT_TRUE(world.GetScene().Roots().empty());
    }
}

TEST_F(Lifecycle, AnUnsetHandleIsLoggedByNameAndTheFrameGoesOn) {
    LoadParentAndChild();
    auto& probe = world.Get<Probe>("A");
    probe.onUpdate = [&] { probe.other->Note("never"); };

    world.Step();

    // The failure ends A's update alone: B's update and A's own late update still follow.
    EXPECT_THAT(world.TakeErrors(), ElementsAre("A/Probe: Probe.other is not set"));
    EXPECT_EQ(diary.Take(), "A:update B:update A:late B:late");
}

TEST_F(Lifecycle, AKeptObjectOutlivesItsSceneAndLoadsHappenBetweenFrames) {
    LoadParentAndChild();
    world.AddContent("scenes/Next.json", R"({"objects": []})");
    world.App().Scenes().KeepAcrossScenes(world.Object("B"));

    const Task<> load = world.App().Scenes().LoadSceneAsync("Next");
    // Asking for the load changes nothing yet; the switch happens in the step below.
    EXPECT_EQ(world.GetScene().Name(), "Test");
    world.Step();

    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(world.GetScene().Name(), "Next");
    EXPECT_EQ(diary.Take(), "A:disable A:destroy B:update B:late");
}

TEST_F(Lifecycle, AFailedLoadLeavesNothingHalfMade) {
    LoadParentAndChild();
    world.AddContent("scenes/Broken.json", R"({"objects": [{"components": [{"$type": "Probe"}, {"$type": "Nope"}]}]})");
    world.AddContent("needy.json", R"({"components": [{"$type": "Needy"}]})");

    // A failed load must not run its continuation. The error is logged and the old scene plays on,
    // with no inject entry from the Probe listed ahead of the unknown class.
    world.App().Scenes().LoadSceneAsync("Broken").Then([] { ADD_FAILURE(); });
    world.Step();
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("scenes/Broken.json")));
    EXPECT_EQ(diary.Take(), "A:update B:update A:late B:late");

    EXPECT_THROW(world.GetScene().Instantiate(world.Resolve<Assets>().Load<Template>("needy")), Error);
    EXPECT_EQ(world.GetScene().Roots().size(), 1u);

    // Here the classes are known and the failure comes from injection. The message gives the chain
    // of what needed what, and the new scene is removed entirely, including the Probe beside
    // Needy.
    EXPECT_THAT([&] { world.Load(R"([{"components": [{"$type": "Probe"}, {"$type": "Needy"}]}])"); },
                testing::ThrowsMessage<Error>("scenes/Test.json: nothing is bound for Service: Needy -> Service"));
    EXPECT_TRUE(world.GetScene().Roots().empty());
}

TEST_F(Lifecycle, ASteadyFrameAllocatesNothing) {
    world.Load(R"([{"components": [{"$type": "Spinner"}], "children": [{"components": [{"$type": "Spinner"}]}]}])");
    // The first frames may allocate while things are set up, so they are run before counting.
    world.Step(3);

    const Testing::AllocationCounter allocations;
    world.Step(10);

    EXPECT_EQ(allocations.Count(), 0u);
}

}
}
