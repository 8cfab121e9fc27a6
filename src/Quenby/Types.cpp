#include "Quenby/Types.h"

namespace Quenby {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {
}

}
