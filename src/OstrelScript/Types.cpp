#include "OstrelScript/Types.h"

#include "OstrelScript/Endpoint/Types.h"

namespace OstrelScript {

void RegisterTypes(Engine::TypeRegistry& types) {
    Endpoint::RegisterEndpointTypes(types);
}

}
