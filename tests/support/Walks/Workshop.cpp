/*
 * Builds a walk from the shared acts, with helpers for plugging hoses and for repeated feeding. A
 * hint may head several steps in a row, as "openSafe" and "joinHoses" do, and Play then expects it
 * before each of them. Items gathered early are used much later, so moving a step means checking
 * where its items come from.
 */
#include "support/Walk.h"

namespace Testing::Walks {

namespace {

std::string Item(const std::string& name) {
    return "levels/workshop/items/" + name;
}

/// A socket has no collider of its own.
Act Plug(const std::string& hose, const std::string& socket) {
    // The hose is gripped at a point a finger can touch, but dropped at the socket's centre.
    return [=](Game& game) { game.hand.Drag(game.hand.PointOf(hose), game.hand.CenterOf(socket)); };
}

// Repeats copies of one tap as a single act. FeedTheBeaver(12) followed by FeedTheBeaver(8) makes
// twenty taps, with one place between them where a save can be taken.
Act FeedTheBeaver(std::size_t bites) {
    return InOneGo(std::vector(bites, Tap("BeaverCorner/Beaver")));
}

}

// The last "joinHoses" step starts with the drop hose in Socket5 and the leaf hose in Socket4. The
// drop hose is parked in Socket3 to free Socket5, the leaf hose moves there, and the drop hose
// takes the freed Socket4. The flame hose stays in Socket2 throughout. The screwdriver serves both
// "openCase" and "drainTub", so it has to outlast its first use.
Walk Workshop() {
    // The act keeps no state of its own, so copies of it can stand anywhere in the walk.
    const Act back = StepBack();
    return {
        "01_01_Workshop",
        {{"findBench", {Tap("Bench")}},
         {"takeScrewdriver", {Tap("Screwdriver")}},
         {"takeWatch",
          {Tap("Drawers"), Tap("RightDrawer"), Tap("Card1"), Tap("MiddleDrawer"), Tap("Watch"), back, back}},
         {"openWatch", {InOneGo({Open(Item("watch")), Tap("WatchLid"), back})}},
         {"takeKey", {InOneGo({Open(Item("watch")), Tap("InLid/Key"), back})}},
         {"windCuckoo", {Tap("Cuckoo"), Use(Item("windingKey"), "Winder")}},
         {"takeMoon", {Tap("Beak/Moon"), back}},
         {"moveTeapot", {TurnTo("StoveCorner/Stove"), Tap("StoveCorner/Stove"), Tap("StoveCorner/Teapot")}},
         {"takeLeaf", {Tap("StoveCorner/Leaf"), back}},
         {"openSafe", {TurnTo("Toy"), Tap("Toy"), FeedTheBeaver(12), FeedTheBeaver(8), back}},
         {"openSafe", {Tap("PictureCorner/Picture"), Tap("Crooked"), Tap("Card2"), back}},
         {"openSafe",
          {Tap("Safe"), Tap("Shut/Keys"), Tap("Key2"), Tap("Key7"), Tap("Key4"), Tap("Key9"), Tap("Enter")}},
         {"takeStar", {Tap("Inside/Star")}},
         {"takeMatches", {Tap("Inside/Matches"), back}},
         {"openCase", {TurnTo("Clock"), Tap("Clock"), Use(Item("screwdriver"), "Case")}},
         {"placeLeaf", {Tap("Gears"), Use(Item("leafGear"), "Peg1")}},
         {"placeStar", {Use(Item("starGear"), "Peg2")}},
         {"placeMoon", {Use(Item("moonGear"), "Peg3")}},
         {"sortGears", {Tap("FlameGear"), Tap("Peg1"), Swap("FlameGear", "Peg2"), Swap("FlameGear", "DropGear")}},
         {"goDown", {Tap("WayDown")}},
         {"takeOil", {TurnTo("WayUp"), Tap("WayUp"), Tap("CabinetCorner/Cabinet"), Tap("LeftDoor"), Tap("Oil"), back}},
         {"oilLever", {TurnTo("WayDown"), Tap("WayDown"), TurnTo("Chute"), Tap("Chute"), Use(Item("oilCan"), "Rusty")}},
         {"pullChute", {Tap("Rusty")}},
         {"takeCoal", {Tap("Fallen/Coal"), back}},
         {"stokeBoiler", {Tap("Boiler"), Use(Item("coal"), "Firebox")}},
         {"lightBoiler", {Use(Item("matches"), "Tinder"), back}},
         {"drainTub", {TurnTo("Tub"), Tap("Tub"), Use(Item("screwdriver"), "Bung")}},
         {"takeWheel", {Tap("Card3"), Tap("TubCorner/Wheel"), back}},
         {"fitWheel", {TurnTo("Boiler"), Tap("Boiler"), Tap("Valves"), Use(Item("wheel"), "Spindle")}},
         {"setPressure", {Tap("ValveA"), Tap("ValveB"), Tap("ValveC"), Tap("ValveD"), Tap("ValveB"), back, back}},
         // The pump will not start dry, and two hoses in each other's sockets leak.
         {"joinHoses", {TurnTo("Pump"), Tap("Pump"), Tap("Starter"), back, TurnTo("Manifold"), Tap("Manifold")}},
         {"joinHoses",
          {InOneGo(
              {Plug("FlameHose", "Socket2"), Plug("DropHose", "Socket5"), Plug("LeafHose", "Socket4"), Tap("Cock")})}},
         {"joinHoses",
          {InOneGo(
               {Plug("DropHose", "Socket3"), Plug("LeafHose", "Socket5"), Plug("DropHose", "Socket4"), Tap("Cock")}),
           back}},
         {"startPump", {TurnTo("Pump"), Tap("Pump"), Tap("Starter"), back}},
         {"takeLift", {TurnTo("Lit/Lift"), Tap("Lit/Lift")}}},
        {"beaver"}};
}

}
