#include "OstrelScript/Types.h"

namespace OstrelScript {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {
}

}
