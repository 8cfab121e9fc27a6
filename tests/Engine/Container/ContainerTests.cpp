/*
 * Checks how containers choose, share and build objects, and how a running scene injects its
 * components. The small structs state their needs through constructor or Construct parameters,
 * which the containers fill in. The first two tests use bare containers, while the last loads
 * scenes into a TestWorld, because there the components come from a template or a scene file.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct IPlant {
    virtual ~IPlant() = default;
};
struct Fern : IPlant {};
struct Moss : IPlant {};
// Never defined or bound, so Garden can only take it as a pointer and receives null.
struct Unbound;

struct Garden {
    Garden(int size, const IPlant& plant, std::vector<IPlant*> all, Unbound* extra)
        : size(size), plant(plant), all(std::move(all)), extra(extra) {}

    int size;
    const IPlant& plant;
    std::vector<IPlant*> all;
    Unbound* extra;
};

struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

struct Desk;
struct Lamp : Component {
    void Construct(Desk& given) { desk = &given; }
    // Records whether Construct had already run, since the pointer alone could not show the order
    // later.
    void OnCreate() override { hadDeskWhenCreated = desk != nullptr; }

    Desk* desk = nullptr;
    bool hadDeskWhenCreated = false;
};
struct Desk {
    explicit Desk(Lamp& lamp) : lamp(lamp) {}

    Lamp& lamp;
};

struct Reader : Component {
    void Construct(Lamp& lamp) { lampWasReady = lamp.desk != nullptr; }

    bool lampWasReady = false;
};

TEST(Container, AChildScopeShadowsItsParentWhoseObjectsKeepTheirOwn) {
    Container project;
    project.Bind<Fern, Fern, IPlant>();
    project.Bind<Garden>(3);
    Container scene(&project);
    scene.Bind<Moss, IPlant>().Transient();

    // The project builds this Garden from its own bindings, so it holds the Fern although the
    // scene binds IPlant to Moss.
    EXPECT_EQ(&scene.Resolve<Garden>().plant, &scene.Resolve<Fern>());
    EXPECT_NE(&scene.Resolve<IPlant>(), &scene.Resolve<IPlant>());
    // Moss is bound only under IPlant, so asking for the class itself finds nothing.
    EXPECT_EQ(scene.TryResolve<Moss>(), nullptr);

    const auto garden = scene.Instantiate<Garden>(8);
    EXPECT_EQ(garden->size, 8);
    EXPECT_NE(dynamic_cast<const Moss*>(&garden->plant), nullptr);
    // A list gathers from both scopes: the Moss of the scene and the Fern of the project.
    EXPECT_EQ(garden->all.size(), 2u);
    EXPECT_EQ(garden->extra, nullptr);
}

TEST(Container, WiringMistakesNameTheChainOfTypes) {
    Container container;
    container.Bind<Hen>();
    EXPECT_THAT([&] { container.Resolve<Hen>(); }, ThrowsMessage<Error>("nothing is bound for Egg: Hen -> Egg"));

    container.Bind<Egg>();
    EXPECT_THAT([&] { container.Resolve<Hen>(); }, ThrowsMessage<Error>(HasSubstr("cycle: Hen -> Egg -> Hen")));
}

TEST(Container, AComponentAndAServiceMayNeedEachOther) {
    Testing::TestWorld world({.registerTypes = [](TypeRegistry& types) {
        types.Add<Lamp>("Lamp");
        types.Add<Reader>("Reader");
    }});
    world.AddContent("lamp.json", R"({"children": [{"components": [{"$type": "Lamp"}]}]})");
    const auto install = [&](Container& container) {
        container.BindTemplate<Lamp>(container.Resolve<Assets>().Load<Template>("lamp"));
        container.Bind<Desk>();
    };

    // The service is asked for first, in a scene that already runs.
    world.Load("[]", install);
    const Desk& desk = world.Resolve<Desk>();
    // Building Desk needs a Lamp, whose Construct needs that same Desk, so both must end up
    // pointing at each other.
    EXPECT_EQ(desk.lamp.desk, &desk);
    EXPECT_TRUE(desk.lamp.hadDeskWhenCreated);

    // A component is injected before a receiver that comes earlier in the file.
    world.Load(R"([{"name": "R", "components": [{"$type": "Reader"}, {"$type": "Lamp"}]}])", [&](Container& container) {
        container.BindInstance(world.Get<Lamp>("R"));
        container.Bind<Desk>();
    });
    EXPECT_TRUE(world.Get<Reader>("R").lampWasReady);
}

}
}
