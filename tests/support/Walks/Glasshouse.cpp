#include "support/Walk.h"

namespace Testing::Walks {

Walk Glasshouse() {
    return {"01_04_Glasshouse", {{"", {Tap("WayOut")}}}};
}

}
