#include "support/Walk.h"

namespace Testing::Walks {

Walk Workshop() {
    return {"01_01_Workshop", {{"", {Tap("WayOut")}}}};
}

}
