#include "support/Walk.h"

namespace Testing::Walks {

Walk Gatehouse() {
    return {"01_00_Tutorial",
            {{"", {Tap("Desk"), Tap("Key"), StepBack(), TurnTo("Door"), Drag("Inventory/Cells/Cell0", "Door")}}}};
}

}
