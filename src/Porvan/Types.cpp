#include "Porvan/Types.h"

namespace Porvan {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {
}

}
