#include "ZView/Types.h"

namespace ZView {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {
}

}
