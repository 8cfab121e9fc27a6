/*
 * Builds the longest walk here from shared acts and a few of its own, for views, a ship to turn
 * and darts to time. The acts are closures that run only when the walk is played. Items must be
 * taken in an earlier step than the one that uses them, as Use looks for their cell in the
 * inventory.
 */
#include "support/Walk.h"

namespace Testing::Walks {

namespace {

std::string Item(const std::string& name) {
    return "levels/mapRoom/items/" + name;
}

// Makes one act of each tap, so the level rests between them. Wrap the result in InOneGo where no
// save may fall between the taps.
std::vector<Act> Taps(std::initializer_list<const char*> objects) {
    std::vector<Act> acts;
    for (const char* object : objects)
        acts.push_back(Tap(object));
    return acts;
}

/// From a close-up or a room view.
Act GoTo(std::string object) {
    return [=](Game& game) {
        // The back arrow in reach stands for a close-up. One step back is made through Perform, so
        // the view has settled before TurnTo asks what can be reached.
        if (game.hand.CanReach("BackArrow/Arrow"))
            Perform(game, StepBack());
        TurnTo(object)(game);
        game.hand.Tap(object);
    };
}

void TurnTheShipRound(Game& game) {
    // Stops as soon as the label is in reach, and after eight drags regardless.
    for (int drags = 0; drags < 8 && !game.hand.CanReach("Back/Label"); ++drags)
        game.hand.Drag({300, 600}, {700, 600});
}

void ThrowAtTheBullsEye(Game& game) {
    const Engine::Transform& sight = game.Object("Darts/Sight").GetTransform();
    // Accepts the sight on either side of the middle: -0.015 will do, 0.03 waits on. The tap has
    // to follow at once, while the sight is still there.
    game.WaitFor("the sight to cross the middle", [&] { return std::abs(sight.LocalPosition().x) < 0.02f; });
    game.hand.Tap("Darts");
}

}

// "takeDuster" and "dustChart" are both passed by "openChest" and so are left out together;
// dusting without the duster would throw from CellOf. "openChest" has two steps whose taps differ
// only in the last one, West and then East.
Walk MapRoom() {
    return {
        "01_02_MapRoom",
        {{"findDesk", {InOneGo(Taps({"TobinsTube", "Choice0"})), GoTo("Desk")}},
         MayBeLeftOut({"openDrawer", {Tap("TopDrawer")}}, "openChest"),
         MayBeLeftOut({"takeDuster", {Tap("Duster")}}, "openChest"),
         {"takeLabel", {InOneGo({Tap("Ship"), TurnTheShipRound, Tap("Back/Label"), Tap("Back/Label")})}},
         {"findChart", {GoTo("Dartboard"), ThrowAtTheBullsEye, ThrowAtTheBullsEye, ThrowAtTheBullsEye, GoTo("Chart")}},
         MayBeLeftOut({"dustChart", {Use(Item("duster"), "Cobwebs")}}, "openChest"),
         {"findChest", {InOneGo({Open(Item("label")), Open(Item("label"))}), GoTo("Chest")}},
         {"openChest", Taps({"Compass/West", "Compass/North", "Compass/East", "Compass/South", "Compass/West"})},
         {"openChest", Taps({"Compass/West", "Compass/North", "Compass/East", "Compass/South", "Compass/East"})},
         {"emptyChest", Taps({"ChestCard", "StairKey", "StarChart"})},
         {"unlockStairs", {StepBack(), TurnTo("StairDoor"), Use(Item("key"), "StairDoor")}},
         {"goUp", {InOneGo(Taps({"WayUp", "Choice1"}))}},
         {"lampsOff", {GoTo("LampSwitch")}},
         {"findStars", {InOneGo({Open(Item("starChart")), Open(Item("starChart"))}), GoTo("Sky")}},
         {"joinStars",
          {Tap("StarCard"), InOneGo(Taps({"Star0", "Star1", "Stray0", "Star0", "Star1", "Star0", "Star1", "Star2",
                                          "Star3", "Star4", "Star5", "Star2"}))}},
         {"findOrrery", {GoTo("Planets")}},
         {"alignPlanets",
          Taps({"BluePlanet", "BluePlanet", "RedPlanet", "RedPlanet", "RedPlanet", "GreenPlanet", "GreenPlanet"})},
         {"takeMoon", {Tap("SilverMoon")}},
         {"findGlobe", {GoTo("WayDown"), GoTo("GlobeStand/Globe")}},
         {"openGlobe", {Use(Item("moon"), "MoonSocket")}},
         {"takeLens", Taps({"GlobeCard", "Inside/Lens"})},
         {"findTelescope", {GoTo("WayUp"), GoTo("Telescope")}},
         {"fitLens", {Use(Item("lens"), "LensSocket")}},
         {"aim", Taps({"Eyepiece", "BearingDial", "BearingDial", "BearingDial", "HeightDial", "HeightDial",
                       "HeightDial", "HeightDial"})},
         {"seeComet", {Tap("Eyepiece")}},
         {"findCabinet", {GoTo("LampSwitch"), GoTo("Cupboard")}},
         {"openCabinet", {Tap("Doors")}},
         {"takeMirror", Taps({"CabinetCard", "SpareMirror"})},
         {"findGarden", {GoTo("WayDown"), GoTo("GardenTable")}},
         {"placeMirror", {Use(Item("mirror"), "EmptyPost")}},
         {"leadLight", Taps({"MirrorA2", "MirrorD1", "MirrorC4", "MirrorC3", "MirrorA4"})},
         {"pullLever", {InOneGo(Taps({"Lever", "Choice1"})), InOneGo(Taps({"Lever", "Choice0"}))}}},
        {"marksman"}};
}

}
