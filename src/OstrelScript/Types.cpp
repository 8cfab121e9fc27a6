#include "OstrelScript/Types.h"

#include "OstrelScript/Endpoint/Types.h"
#include "OstrelScript/WorldTypes.h"

namespace OstrelScript {

void RegisterTypes(Engine::TypeRegistry& types) {
    Endpoint::RegisterEndpointTypes(types);
    RegisterWorldTypes(types);
}

}
