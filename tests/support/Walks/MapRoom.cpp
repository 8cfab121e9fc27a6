#include "support/Walk.h"

namespace Testing::Walks {

Walk MapRoom() {
    return {"01_02_MapRoom", {{"", {Tap("WayOut")}}}};
}

}
