#include "support/Walk.h"

namespace Testing::Walks {

Walk Comet() {
    return {"01_03_Comet", {{"", {Tap("WayOut")}}}};
}

}
