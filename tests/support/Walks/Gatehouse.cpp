/*
 * Describes a level as a list of steps that touch nothing until a walk is played.
 */
#include "support/Walk.h"

namespace Testing::Walks {

// "takeCan" is both a step's hint and the `passedBy` of "readLetter"; the two must be spelled
// alike, since PlayLeavingOut compares them.
Walk Gatehouse() {
    const std::string can = "levels/gatehouse/items/can";
    const std::string key = "levels/gatehouse/items/key";
    return {
        "01_00_Tutorial",
        {{"findDesk", {TurnTo("DeskCorner/Desk"), Tap("DeskCorner/Desk")}},
         MayBeLeftOut({"readLetter", {Tap("Letter")}}, "takeCan"),
         {"takeCan", {Tap("DeskCorner/Can")}},
         {"findFern", {Tap("TopDrawer"), Tap("Card1"), StepBack(), TurnTo("FernStand/Fern"), Tap("FernStand/Fern")}},
         {"waterFern", {Use(can, "Soil")}},
         {"takeKey", {Tap("Rising/Key")}},
         {"unlockDoor", {StepBack(), TurnTo("Doorway/Lock"), Use(key, "Doorway/Lock")}},
         {"goIn", {TurnTo("ChestCorner/Chest"), Tap("ChestCorner/Chest"), Tap("Furniture/Lid"), Tap("Card2")}},
         {"goIn", {StepBack(), TurnTo("WayIn"), Tap("WayIn")}}}};
}

}
