#pragma once

namespace Engine {
class Container;
}

namespace OstrelScript {

/// What every level needs to run scripts: the init and update services, the GUID registry, the factories of machines
/// and instructions, and the tap lock.
void BindScriptServices(Engine::Container& container);

/// The input switches that depend on nothing else.
void BindInputOverrides(Engine::Container& container);

}
