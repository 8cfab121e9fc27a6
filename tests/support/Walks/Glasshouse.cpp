/*
 * Builds a walk from the shared acts, with helpers for item paths and for catching fireflies.
 */
#include "support/Walk.h"

namespace Testing::Walks {

namespace {

std::string Item(const std::string& name) {
    return "levels/glasshouse/items/" + name;
}

Act Catch(const std::string& firefly) {
    return InOneGo({TurnTo(firefly), Tap(firefly)});
}

}

// In "sortPots" the gold pot moves twice: it first trades places with the blue one, then with the
// red. So gold ends where red stood, red where blue stood, and blue where gold stood.
Walk Glasshouse() {
    const Act back = StepBack();
    return {"01_04_Glasshouse",
            {{"findBench", {Catch("Firefly0"), TurnTo("Bench"), Tap("Bench")}},
             {"takeNotebook", {Tap("Notebook"), Tap("Card1"), back}},
             MayBeLeftOut({"readNotebook", {InOneGo({Open(Item("notebook")), Tap("NotebookPages"), back, back})}},
                          "sortPots"),
             {"findStand", {TurnTo("Stand"), Tap("Stand")}},
             {"sortPots", {Swap("GoldPot", "BluePot"), Swap("GoldPot", "RedPot")}},
             {"takeLens", {Tap("Lens"), Tap("Card2"), back}},
             {"placeLens",
              {Catch("Firefly1"), TurnTo("Card3"), Tap("Card3"), Catch("Firefly2"), TurnTo("Mount"),
               Use(Item("lens"), "Mount")}},
             {"wakeFern", {Tap("LanternFern")}}},
            {"fireflies"}};
}

}
