#include "Quenby/Types.h"

#include "OstrelScript/Types.h"
#include "Porvan/Types.h"
#include "ZView/Types.h"

namespace Quenby {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

void RegisterGameTypes(Engine::TypeRegistry& types) {
    OstrelScript::RegisterTypes(types);
    ZView::RegisterTypes(types);
    Porvan::RegisterTypes(types);
    RegisterTypes(types);
}

}
