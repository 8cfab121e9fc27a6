#include "support/Walk.h"

namespace Testing::Walks {

// A film: it ends by itself.
Walk Comet() {
    return {"01_03_Comet", {}};
}

}
